#include "platform/framework/Component.h"

#include "platform/framework/Filer.h"
#include "platform/framework/List.h"
#include "platform/framework/Property.h"

namespace zerith {

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  // Each takes itself off the list as it goes.
  while (!FComponents.empty()) std::unique_ptr<TComponent>(FComponents.back()).reset();
  if (!FOwner) return;
  FOwner->FNamed.erase(FName);
  EraseFromBack(FOwner->FComponents, this);
}

void TComponent::SetName(std::string AValue) {
  if (!IsIdentifier(AValue)) Fail(*this, "\"", AValue, "\" is not a valid component name");
  if (FOwner && AValue != FName) {
    if (!AValue.empty() && !FOwner->FNamed.emplace(AValue, this).second) {
      Fail(*this, "a component named ", AValue, " already exists");
    }
    FOwner->FNamed.erase(FName);
  }
  FName = std::move(AValue);
}

TComponent& TComponent::Components(Integer AIndex) const {
  return *FComponents[CheckedIndex(AIndex, FComponents.size())];
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  const auto place = FNamed.find(AName);
  return place == FNamed.end() ? nullptr : place->second;
}

// It adds no row, but only a table of its own lets a form be tried on a stand-in.
const TPropertyTable& TComponent::PublishedProperties() const {
  static const TPropertyTable table = Publish<TComponent>(TPersistent::PublishedProperties(), {});
  return table;
}

}  // namespace zerith
