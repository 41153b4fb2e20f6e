#pragma once

#include "platform/dravenor/Buffer.h"
#include "platform/tethra/Pin.h"

namespace zerith {

/// The stream of single real buffers.
class DRAVENOR_EXPORT IPFDRRealBufferStream : public IPFBasicStream {
 public:
  static constexpr TGUID GUID{"{58041272-EF20-4696-87E6-9EE46ABFBD89}"};
};

/// The stream of lists of real buffers.
class DRAVENOR_EXPORT IPFDRRealBufferArrayStream : public IPFBasicStream {
 public:
  static constexpr TGUID GUID{"{3A3BA3E1-0184-41DA-AA08-5412DD5F2B83}"};
};

/// The operation in which signal data travel.
class DRAVENOR_EXPORT TPFSuppliedBufferOperation : public TPFSuppliedOperation {
 public:
  explicit TPFSuppliedBufferOperation(Ref<IDRData> AData);

  /// Carries the data themselves, not a copy.
  static Ref<TPFSuppliedBufferOperation> Create(Ref<IDRData> AData);

  const Ref<IDRData>& Data() const { return FData; }

 private:
  Ref<IDRData> FData;
};

/// A new real buffer with the values that a supplied-buffer operation carries; empty for any other operation. Throws
/// EIntfCastError when the data are no real buffer.
DRAVENOR_EXPORT Ref<IDRRealBuffer> CopySuppliedBuffer(IPFNotifyOperation& AOperation);

using TDROperationEvent = TPFNotifyHandler;

/// What signal sources and sinks share: one event gets the operations of all the pin's stream types.
template <class TDirection>
class DRAVENOR_EXPORT TDRPFSignalPin : public TDirection {
 public:
  /// Raises the operation event.
  virtual TPFNotifyStates DispatchData(TPFPin& ASender, const TGUID& ADataType,
                                       const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates AState) {
    return FOperationEvent(ASender, ADataType, AOperation, AState);
  }

  /// The handler to give to AddType: it calls DispatchData.
  TPFNotifyHandler NotificationHandler() { return std::bind_front(&TDRPFSignalPin::DispatchData, this); }

 protected:
  template <class... TArguments>
  explicit TDRPFSignalPin(TDROperationEvent AOperationEvent, const TArguments&... AArguments)
      : TDirection(AArguments...), FOperationEvent(std::move(AOperationEvent)) {}

 private:
  TEventField<TDROperationEvent> FOperationEvent;
};

/// Sends signal data. It carries no stream type until AddType gives it one.
class DRAVENOR_EXPORT TDRPFSourcePin : public TDRPFSignalPin<TPFSourcePin> {
 public:
  explicit TDRPFSourcePin(TComponent* AOwner = nullptr, const Ref<IPFLock>& AOwnerLock = {},
                          const Ref<IPFLock>& AInputOwnerLock = {}, TDROperationEvent AOperationEvent = {})
      : TDRPFSignalPin(std::move(AOperationEvent), AOwner, AOwnerLock, AInputOwnerLock) {}

  /// Sends the data themselves, in a TPFSuppliedBufferOperation.
  void SubmitBuffer(Ref<IDRData> AData);
};

/// Receives signal data. It carries no stream type until AddType gives it one.
class DRAVENOR_EXPORT TDRPFSinkPin : public TDRPFSignalPin<TPFSinkPin> {
 public:
  TDRPFSinkPin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock, TDROperationEvent AOperationEvent)
      : TDRPFSignalPin(std::move(AOperationEvent), AOwner, AOwnerLock) {}
};

/// Receives single real buffers.
class DRAVENOR_EXPORT TDRPFRealSinkPin : public TDRPFSinkPin {
 public:
  TDRPFRealSinkPin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock, TDROperationEvent AOperationEvent);
};

/// Receives single real buffers and lists of them; the event's data type tells which.
class DRAVENOR_EXPORT TDRPFComboRealIntMatrixSinkPin : public TDRPFRealSinkPin {
 public:
  TDRPFComboRealIntMatrixSinkPin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock, TDROperationEvent AOperationEvent);
};

}  // namespace zerith
