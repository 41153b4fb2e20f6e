#pragma once

#include <string_view>

#include "platform/framework/Component.h"

/// What the form's writer and its reader must agree on.
namespace zerith::form_rules {

inline constexpr int kMaxDepth = 64;

/// The component that a name means to AReferrer: the first of that name among its own components, then its owner's,
/// and so on up to ARoot's; last ARoot itself, by the name that it has in the form. Null when there is none.
inline TComponent* Resolve(std::string_view AName, const TComponent& AReferrer, TComponent& ARoot,
                           std::string_view ARootName) {
  for (const TComponent* scope = &AReferrer;; scope = scope->Owner()) {
    if (TComponent* found = scope->FindComponent(AName)) return found;
    if (scope == &ARoot) return !AName.empty() && AName == ARootName ? &ARoot : nullptr;
  }
}

}  // namespace zerith::form_rules
