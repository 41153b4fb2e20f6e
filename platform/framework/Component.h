#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/Persistent.h"

namespace zerith {

/// Tells whether a component still exists, for code that goes on after a handler that may have destroyed it.
using TLifetime = std::weak_ptr<const void>;

/// A persistent object with a name and a place in a tree of owners.
///
/// Without an owner a component is an ordinary object. An owner destroys the components that it still has when it
/// goes, newest first: so an owned component either comes from CreateComponent or is destroyed before its owner.
/// Changes to one tree must not overlap.
class FRAMEWORK_EXPORT TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner = nullptr);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }

  /// Empty at first. A form finds components, and stores references to them, by name.
  const std::string& Name() const { return FName; }

  /// Throws EArgumentException for a name that is no identifier, or that another component of the owner has.
  void SetName(std::string AValue);

  Integer ComponentCount() const { return static_cast<Integer>(FComponents.size()); }

  /// The owned components in the order of their making. Throws EListError for an index outside them.
  TComponent& Components(Integer AIndex) const;

  /// The owned component of exactly that name; null when there is none or the name is empty.
  TComponent* FindComponent(std::string_view AName) const;

  /// Makes a T that this component owns and will destroy.
  template <class T>
  T& CreateComponent(const std::string& AName = {}) {
    auto component = std::make_unique<T>(this);
    component->SetName(AName);
    return *component.release();
  }

  /// Expires when the component is destroyed.
  TLifetime Lifetime() const { return FAlive; }

  const TPropertyTable& PublishedProperties() const override;

 private:
  TComponent* FOwner;
  std::string FName;
  std::vector<TComponent*> FComponents;
  std::map<std::string, TComponent*, std::less<>> FNamed;  // those of FComponents that have a name
  std::shared_ptr<const void> FAlive = std::make_shared<char>();
};

}  // namespace zerith
