#pragma once

#include <memory>
#include <utility>

#include "classifiers/Export.h"
#include "platform/dravenor/SignalPins.h"

namespace zerith {

/// The family of feature streams.
class ZERITH_EXPORT IPFZRFeaturesStream : public IPFBasicStream {
 public:
  static constexpr TGUID GUID{"{6CD7BBAC-3127-4819-B382-C91870046511}"};
};

/// Feature vectors, each a real buffer in a TPFSuppliedBufferOperation. Registered as "Real features", with a
/// converter that lets any source of IPFDRRealBufferStream feed it.
class ZERITH_EXPORT IPFZRRealFeaturesStream : public IPFZRFeaturesStream {
 public:
  static constexpr TGUID GUID{"{D398C6D8-028D-4FDB-9927-B4B07F3F9421}"};
};

/// The family of training streams.
class ZERITH_EXPORT IPFZRTrainingStream : public IPFBasicStream {
 public:
  static constexpr TGUID GUID{"{7E9BC7A5-6763-4657-A358-3BD1E2942961}"};
};

/// Sample arrays, each in a TPFZRTrainingDataOperation.
class ZERITH_EXPORT IPFZRRealTrainingStream : public IPFZRTrainingStream {
 public:
  static constexpr TGUID GUID{"{9E71BFEB-79E1-4BCC-B259-D4D837B86114}"};
};

/// A signal pin that carries and implements the one stream type IStream.
template <class TSignalPin, class IStream>
class ZERITH_EXPORT TPFZRStreamPin : public TSignalPin, public IStream {
 public:
  /// Takes the arguments of TSignalPin.
  template <class... TArguments>
  explicit TPFZRStreamPin(TArguments&&... AArguments) : TSignalPin(std::forward<TArguments>(AArguments)...) {
    this->AddType(IStream::GUID, this->NotificationHandler());
  }

  TPFNotifyStates DispatchData(TPFPin& ASender, const TGUID& ADataType, const Ref<IPFNotifyOperation>& AOperation,
                               TPFNotifyStates AState) override {
    return TSignalPin::DispatchData(ASender, ADataType, AOperation, AState);
  }
};

/// The base of the source pin class TSelf. An application's own source needs no arguments.
template <class TSelf, class IStream>
class ZERITH_EXPORT TPFZRSourcePin : public TPFZRStreamPin<TDRPFSourcePin, IStream> {
 public:
  explicit TPFZRSourcePin(TComponent* AOwner = nullptr, const Ref<IPFLock>& AOwnerLock = {},
                          const Ref<IPFLock>& AInputOwnerLock = {}, TDROperationEvent AOperationEvent = {})
      : TPFZRStreamPin<TDRPFSourcePin, IStream>(AOwner, AOwnerLock, AInputOwnerLock, std::move(AOperationEvent)) {}

  static std::unique_ptr<TSelf> CreateLock(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock,
                                           const Ref<IPFLock>& AInputOwnerLock, TDROperationEvent AOperationEvent) {
    return std::make_unique<TSelf>(AOwner, AOwnerLock, AInputOwnerLock, std::move(AOperationEvent));
  }
};

/// The base of the sink pin class TSelf.
template <class TSelf, class IStream>
class ZERITH_EXPORT TPFZRSinkPin : public TPFZRStreamPin<TDRPFSinkPin, IStream> {
 public:
  TPFZRSinkPin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock, TDROperationEvent AOperationEvent)
      : TPFZRStreamPin<TDRPFSinkPin, IStream>(AOwner, AOwnerLock, std::move(AOperationEvent)) {}

  static std::unique_ptr<TSelf> CreateLock(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock,
                                           TDROperationEvent AOperationEvent) {
    return std::make_unique<TSelf>(AOwner, AOwnerLock, std::move(AOperationEvent));
  }
};

class ZERITH_EXPORT TPFZRRealFeaturesSourcePin
    : public TPFZRSourcePin<TPFZRRealFeaturesSourcePin, IPFZRRealFeaturesStream> {
 public:
  using TPFZRSourcePin::TPFZRSourcePin;
  ~TPFZRRealFeaturesSourcePin() override;
};

class ZERITH_EXPORT TPFZRRealFeaturesSinkPin : public TPFZRSinkPin<TPFZRRealFeaturesSinkPin, IPFZRRealFeaturesStream> {
 public:
  using TPFZRSinkPin::TPFZRSinkPin;
  ~TPFZRRealFeaturesSinkPin() override;
};

class ZERITH_EXPORT TPFZRRealTrainingSourcePin
    : public TPFZRSourcePin<TPFZRRealTrainingSourcePin, IPFZRRealTrainingStream> {
 public:
  using TPFZRSourcePin::TPFZRSourcePin;
};

class ZERITH_EXPORT TPFZRRealTrainingSinkPin : public TPFZRSinkPin<TPFZRRealTrainingSinkPin, IPFZRRealTrainingStream> {
 public:
  using TPFZRSinkPin::TPFZRSinkPin;
};

}  // namespace zerith
