#pragma once

#include <string_view>

#include "platform/framework/Component.h"

/// What the form's writer and its reader must agree on.
namespace zerith::form_rules {

inline constexpr int kMaxDepth = 64;

/// The component that a name means to AReferrer: the first of that name among its own components, then its owner's,
/// and so on up to ARoot's. Null when there is none.
inline TComponent* Resolve(std::string_view AName, const TComponent& AReferrer, const TComponent& ARoot) {
  for (const TComponent* scope = &AReferrer;; scope = scope->Owner()) {
    if (TComponent* found = scope->FindComponent(AName)) return found;
    if (scope == &ARoot) return nullptr;
  }
}

}  // namespace zerith::form_rules
