#include "platform/tethra/ValuePins.h"

#include "platform/tethra/StreamRegistry.h"

namespace zerith {
namespace {

constexpr TGUID kRealStream{"{7A6C15E8-B90D-4F23-85D7-1C3E64F0A2B9}"};
constexpr TGUID kIntRangedStream{"{E3F8204D-57CB-49A1-B0E6-98D45A71C30F}"};

[[maybe_unused]] const bool GRegistered = [] {
  PFRegisterStream(kRealStream, "Real");
  PFRegisterStream(kIntRangedStream, "Ranged integer");
  return true;
}();

struct TIntRange {
  Integer Value;
  Integer Low;
  Integer High;
};

template <class T>
struct TValueOperation : TPFSuppliedOperation {
  explicit TValueOperation(T AValue) : Value(AValue) {}
  T Value;
};

// A pin handler that hands the values of type T to AReceive and ignores every other operation.
template <class T, class TReceive>
TPFNotifyHandler Receiving(TReceive AReceive) {
  return [receive = std::move(AReceive)](TPFPin& ASender, const TGUID&, const Ref<IPFNotifyOperation>& AOperation,
                                         TPFNotifyStates) {
    if (const auto* carrier = As<TValueOperation<T>>(AOperation->GetInstance())) receive(ASender, carrier->Value);
    return TPFNotifyStates{};
  };
}

}  // namespace

TPFRealSourcePin::TPFRealSourcePin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock,
                                   const Ref<IPFLock>& AInputOwnerLock)
    : TPFSourcePin(AOwner, AOwnerLock, AInputOwnerLock) {
  AddType(kRealStream);
}

void TPFRealSourcePin::SubmitReal(Real AValue) {
  FValue.store(AValue, std::memory_order_relaxed);
  Notify(std::make_shared<TValueOperation<Real>>(AValue));
}

TPFRealSinkPin::TPFRealSinkPin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock, TPFRealDataChangeEvent AOnDataChange)
    : TPFSinkPin(AOwner, AOwnerLock) {
  AddType(kRealStream, Receiving<Real>([this, handler = std::move(AOnDataChange)](TPFPin& ASender, Real AValue) {
            FValue.store(AValue, std::memory_order_relaxed);
            if (handler) handler(ASender, AValue);
          }));
}

TPFIntRangedSourcePin::TPFIntRangedSourcePin(TComponent* AOwner) : TPFSourcePin(AOwner, nullptr, nullptr) {
  AddType(kIntRangedStream);
}

void TPFIntRangedSourcePin::SubmitValueRange(Integer AValue, Integer ALow, Integer AHigh) {
  Notify(std::make_shared<TValueOperation<TIntRange>>(TIntRange{AValue, ALow, AHigh}));
}

TPFIntRangedSinkPin::TPFIntRangedSinkPin(TPFIntRangedDataChangeEvent AOnDataChange) : TPFSinkPin(nullptr, nullptr) {
  AddType(kIntRangedStream,
          Receiving<TIntRange>([handler = std::move(AOnDataChange)](TPFPin& ASender, const TIntRange& ARange) {
            if (handler) handler(ASender, ARange.Value, ARange.Low, ARange.High);
          }));
}

}  // namespace zerith
