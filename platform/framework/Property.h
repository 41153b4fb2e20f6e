#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/framework/Component.h"
#include "platform/framework/PropertyValue.h"

namespace zerith {

/// One published property. Made by ValueProperty, ObjectProperty, ReferenceProperty or EventProperty. Pins are
/// neither copied nor stored, so they need no row.
struct TProperty {
  /// A number, truth value, enumeration or set.
  struct TValue {
    std::function<bool(const TPersistent&)> IsAtDefault;
    std::function<void(TPersistent&)> ResetToDefault;
    std::function<void(const TPersistent&, TWriter&)> Write;
    std::function<void(TPersistent&, TReader&)> Read;
  };

  /// A setting object or collection that the instance owns.
  struct TOwnedObject {
    std::function<TPersistent&(TPersistent&)> Get;
  };

  /// A pointer to another component.
  struct TReference {
    std::function<const TComponent*(const TPersistent&)> Get;
    std::function<bool(const TComponent&)> Accepts;
    std::function<void(TPersistent&, TComponent*)> Set;
  };

  std::string_view Name;
  std::function<void(const TPersistent& ASource, TPersistent& ATarget)> Copy;
  /// Empty for an event, which no form stores.
  std::variant<std::monostate, TValue, TOwnedObject, TReference> Storage;
};

/// The published properties of a class, the inherited ones first. It has nothing to destroy, so a static one still
/// serves the destructors of global objects.
struct TPropertyTable {
  std::span<const TProperty> Rows;
  /// Whether the rows can be applied to the object.
  bool (*Describes)(const TPersistent&) = nullptr;
  /// Makes a new instance; null unless the class is a component that can be made without arguments.
  std::unique_ptr<TComponent> (*MakeComponent)() = nullptr;
};

/// For Publish: both lists as one, which stays for the rest of the process. Any thread may call.
FRAMEWORK_EXPORT std::span<const TProperty> KeepRows(std::span<const TProperty> AInherited,
                                                     std::span<const TProperty> AOwn);

/// The table of class T: its base's rows, then its own. They are never freed, so make each table once.
template <class T>
TPropertyTable Publish(const TPropertyTable& AInherited, std::initializer_list<TProperty> ARows) {
  TPropertyTable table{.Rows = KeepRows(AInherited.Rows, ARows)};
  table.Describes = [](const TPersistent& AObject) { return As<const T>(AObject) != nullptr; };
  if constexpr (std::is_base_of_v<TComponent, T> && std::is_default_constructible_v<T>) {
    table.MakeComponent = []() -> std::unique_ptr<TComponent> { return std::make_unique<T>(); };
  }
  return table;
}

/// A row that Assign copies and no form stores.
template <class T, class V>
TProperty EventProperty(std::string_view AName, V (T::*AGet)() const, void (T::*ASet)(V)) {
  const auto copy = [=](const TPersistent& ASource, TPersistent& ATarget) {
    (static_cast<T&>(ATarget).*ASet)((static_cast<const T&>(ASource).*AGet)());
  };
  return {AName, copy, {}};
}

/// A row for a plain value. A form leaves the value out while it equals ADefault, and restores ADefault when read.
template <class T, class V>
TProperty ValueProperty(std::string_view AName, V (T::*AGet)() const, void (T::*ASet)(V),
                        std::type_identity_t<std::optional<V>> ADefault = std::nullopt) {
  TProperty row = EventProperty(AName, AGet, ASet);
  row.Storage = TProperty::TValue{
      .IsAtDefault = [=](const TPersistent& AObject) { return (static_cast<const T&>(AObject).*AGet)() == ADefault; },
      .ResetToDefault =
          [=](TPersistent& AObject) {
            if (ADefault) (static_cast<T&>(AObject).*ASet)(*ADefault);
          },
      .Write = [=](const TPersistent& AObject,
                   TWriter& AWriter) { property_value::Write(AWriter, (static_cast<const T&>(AObject).*AGet)()); },
      .Read =
          [=](TPersistent& AObject, TReader& AReader) {
            V value{};
            property_value::Read(AReader, value);
            (static_cast<T&>(AObject).*ASet)(value);
          }};
  return row;
}

/// A row for a setting object or a collection, which is copied into and stored in place.
template <class T, class TOwned>
TProperty ObjectProperty(std::string_view AName, TOwned& (T::*AGet)()) {
  const auto get = [=](TPersistent& AObject) -> TPersistent& { return (static_cast<T&>(AObject).*AGet)(); };
  // The getter only hands the owned object out, and Assign only reads it.
  const auto copy = [=](const TPersistent& ASource, TPersistent& ATarget) {
    get(ATarget).Assign(get(const_cast<TPersistent&>(ASource)));
  };
  return {AName, copy, TProperty::TOwnedObject{get}};
}

/// A row for a pointer to another component, which a form stores by that component's name.
template <class T, class TTarget>
TProperty ReferenceProperty(std::string_view AName, TTarget* (T::*AGet)() const, void (T::*ASet)(TTarget*)) {
  TProperty row = EventProperty(AName, AGet, ASet);
  row.Storage = TProperty::TReference{
      .Get = [=](const TPersistent& AObject) { return (static_cast<const T&>(AObject).*AGet)(); },
      .Accepts = [](const TComponent& ATarget) { return As<const TTarget>(ATarget) != nullptr; },
      .Set = [=](TPersistent& AObject,
                 TComponent* ATarget) { (static_cast<T&>(AObject).*ASet)(static_cast<TTarget*>(ATarget)); }};
  return row;
}

}  // namespace zerith
