#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/dravenor/Export.h"
#include "platform/framework/Event.h"
#include "platform/tethra/Lock.h"

namespace zerith {

/// An object that hears when the lock has stored a new value into one of its fields.
class DRAVENOR_EXPORT TKMFieldOwner {
 protected:
  virtual ~TKMFieldOwner() = default;

  /// Follows a change. If it throws, the field gets its old value back, so it should have changed nothing else.
  virtual void NotifyProp() {}

  friend class IKMLock;
};

/// The one recursive lock of a component, shared with its setting objects and its pins.
class DRAVENOR_EXPORT IKMLock : public IPFLock {
 public:
  static constexpr TGUID GUID{"{96D1B7A3-0F48-4C6E-B25A-63E8C9F1D704}"};

  /// Stores the value under the lock and, unless it equals the old one, runs AOwner's NotifyProp, still under the lock.
  template <class T>
  void SetValue(T& AField, std::type_identity_t<T> AValue, TKMFieldOwner& AOwner) {
    const auto guard = Guard();
    const T old = std::exchange(AField, AValue);
    if (old == AValue) return;
    try {
      AOwner.NotifyProp();
    } catch (...) {
      AField = old;
      throw;
    }
  }

  /// SetValue with the value raised to ALow where it is below.
  template <class T>
  void SetValueAtLeast(T& AField, std::type_identity_t<T> AValue, std::type_identity_t<T> ALow, TKMFieldOwner& AOwner) {
    SetValue(AField, std::max(AValue, ALow), AOwner);
  }

  /// SetValue with the value brought into the range. Throws EArgumentException for NaN.
  void SetValueInRange(Real& AField, Real AValue, Real ALow, Real AHigh, TKMFieldOwner& AOwner) {
    if (std::isnan(AValue)) {
      throw EArgumentException(Text(ClassNameOf(typeid(AOwner)), ": got NaN for a value from ", ALow, " to ", AHigh));
    }
    SetValue(AField, std::clamp(AValue, ALow, AHigh), AOwner);
  }

  /// Stores the handler under the lock and notifies nobody.
  template <class THandler>
  void SetEvent(TEventField<THandler>& AField, THandler AHandler) {
    const auto guard = Guard();
    AField.Set(std::move(AHandler));
  }

  /// Reads the field under the lock.
  Real GetValue(const Real& AField) {
    const auto guard = Guard();
    return AField;
  }
};

}  // namespace zerith
