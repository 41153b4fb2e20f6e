#include "platform/framework/Component.h"

#include "platform/framework/Filer.h"
#include "platform/framework/List.h"

namespace zerith {

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  // Each takes itself off the list as it goes.
  while (!FComponents.empty()) std::unique_ptr<TComponent>(FComponents.back()).reset();
  if (FOwner) std::erase(FOwner->FComponents, this);
}

void TComponent::SetName(std::string AValue) {
  if (!IsIdentifier(AValue)) Fail(*this, "\"", AValue, "\" is not a valid component name");
  if (AValue != FName && FOwner && FOwner->FindComponent(AValue)) {
    Fail(*this, "a component named ", AValue, " already exists");
  }
  FName = std::move(AValue);
}

TComponent& TComponent::Components(Integer AIndex) const {
  return *FComponents[CheckedIndex(AIndex, FComponents.size())];
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  if (AName.empty()) return nullptr;
  const auto place = std::ranges::find(FComponents, AName, &TComponent::Name);
  return place == FComponents.end() ? nullptr : *place;
}

}  // namespace zerith
