#include "platform/framework/Palette.h"

#include <algorithm>
#include <mutex>

#include "platform/framework/NeverDestroyed.h"

namespace zerith {
namespace {

constinit std::mutex GMutex;
constinit TNeverDestroyed<std::vector<TPalettePage>> GPages;

const TComponentClass* Registered(std::string_view AClassName) {
  for (const TPalettePage& page : GPages.Value) {
    const auto place = std::ranges::find(page.Classes, AClassName, &TComponentClass::Name);
    if (place != page.Classes.end()) return &*place;
  }
  return nullptr;
}

TPalettePage& PageNamed(std::string_view AName) {
  const auto place = std::ranges::find(GPages.Value, AName, &TPalettePage::Name);
  return place != GPages.Value.end() ? *place : GPages.Value.emplace_back(TPalettePage{std::string(AName), {}});
}

}  // namespace

void RegisterComponents(std::string_view APage, std::initializer_list<TComponentClass> AClasses) {
  const std::scoped_lock guard(GMutex);
  for (const TComponentClass& entry : AClasses) {
    if (!Registered(entry.Name)) PageNamed(APage).Classes.push_back(entry);
  }
}

std::vector<TPalettePage> PalettePages() {
  const std::scoped_lock guard(GMutex);
  return GPages.Value;
}

std::optional<TComponentClass> FindClass(std::string_view AClassName) {
  const std::scoped_lock guard(GMutex);
  const TComponentClass* entry = Registered(AClassName);
  return entry ? std::optional(*entry) : std::nullopt;
}

}  // namespace zerith
