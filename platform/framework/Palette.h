#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/Component.h"

namespace zerith {

/// A component class as a value.
struct TComponentClass {
  std::string Name;
  std::unique_ptr<TComponent> (*Create)(TComponent* AOwner);
};

template <class T>
TComponentClass ComponentClass() {
  return {ClassNameOf(typeid(T)),
          [](TComponent* AOwner) -> std::unique_ptr<TComponent> { return std::make_unique<T>(AOwner); }};
}

struct TPalettePage {
  std::string Name;
  std::vector<TComponentClass> Classes;
};

// The palette is process-wide, and any thread may use it.

/// Appends the classes to the page, which lets a form reader make them. A class name that is registered already
/// stays as and where it is.
FRAMEWORK_EXPORT void RegisterComponents(std::string_view APage, std::initializer_list<TComponentClass> AClasses);

/// Every page with its classes, in the order of registration.
FRAMEWORK_EXPORT std::vector<TPalettePage> PalettePages();

FRAMEWORK_EXPORT std::optional<TComponentClass> FindClass(std::string_view AClassName);

}  // namespace zerith
