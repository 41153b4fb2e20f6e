#pragma once

#include "platform/framework/Palette.h"

namespace zerith {

/// Puts the classes, in this order, on the package's palette page.
template <class... TClasses>
void RegisterOnPalette() {
  RegisterComponents("Zerith", {ComponentClass<TClasses>()...});
}

}  // namespace zerith
