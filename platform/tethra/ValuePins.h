#pragma once

#include <atomic>
#include <functional>

#include "platform/tethra/Pin.h"

namespace zerith {

/// Sends single reals.
class TETHRA_EXPORT TPFRealSourcePin : public TPFSourcePin {
 public:
  explicit TPFRealSourcePin(TComponent* AOwner = nullptr, const Ref<IPFLock>& AOwnerLock = {},
                            const Ref<IPFLock>& AInputOwnerLock = {});

  /// The value last sent; 0.0 at first.
  Real Value() const { return FValue; }

  /// Sends the value to every connected sink, also when it equals the one before.
  void SubmitReal(Real AValue);
  void SetValue(Real AValue) { SubmitReal(AValue); }

 private:
  std::atomic<Real> FValue = 0.0;
};

using TPFRealDataChangeEvent = std::function<void(TPFPin& ASender, Real AValue)>;

/// Receives single reals. The handler is called for every value, repeats included, and for nothing on connection.
class TETHRA_EXPORT TPFRealSinkPin : public TPFSinkPin {
 public:
  TPFRealSinkPin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock, TPFRealDataChangeEvent AOnDataChange);

  /// For a pin that belongs to no component.
  explicit TPFRealSinkPin(TPFRealDataChangeEvent AOnDataChange = {})
      : TPFRealSinkPin(nullptr, nullptr, std::move(AOnDataChange)) {}

  /// The value last received, the new one already while the handler runs; 0.0 at first.
  Real Value() const { return FValue; }

 private:
  std::atomic<Real> FValue = 0.0;
};

/// Sends an integer together with the range that it is to be read against.
class TETHRA_EXPORT TPFIntRangedSourcePin : public TPFSourcePin {
 public:
  explicit TPFIntRangedSourcePin(TComponent* AOwner = nullptr);

  /// Sends the three numbers as they are; the value may lie outside the range.
  void SubmitValueRange(Integer AValue, Integer ALow, Integer AHigh);
};

using TPFIntRangedDataChangeEvent = std::function<void(TPFPin& ASender, Integer AValue, Integer ALow, Integer AHigh)>;

/// Receives what a TPFIntRangedSourcePin sends.
class TETHRA_EXPORT TPFIntRangedSinkPin : public TPFSinkPin {
 public:
  explicit TPFIntRangedSinkPin(TPFIntRangedDataChangeEvent AOnDataChange);
};

}  // namespace zerith
