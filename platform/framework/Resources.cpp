#include "platform/framework/Resources.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace zerith {
namespace {

struct TRegistry {
  std::mutex Mutex;
  std::vector<const std::span<const TResource>*> Tables;
};

// Made on first use, so it is there before every registration and outlasts them all.
TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

}  // namespace

TResourceRegistration::TResourceRegistration(std::span<const TResource> AResources) : FResources(AResources) {
  const std::scoped_lock lock(Registry().Mutex);
  Registry().Tables.push_back(&FResources);
}

TResourceRegistration::~TResourceRegistration() {
  const std::scoped_lock lock(Registry().Mutex);
  std::erase(Registry().Tables, &FResources);
}

std::optional<TResource> LookUpResource(std::string_view AName) {
  const std::scoped_lock lock(Registry().Mutex);
  for (const auto* table : Registry().Tables) {
    const auto place = std::ranges::find(*table, AName, &TResource::Name);
    if (place != table->end()) return *place;
  }
  return std::nullopt;
}

}  // namespace zerith
