#include "platform/dravenor/SignalPins.h"

#include "platform/tethra/StreamRegistry.h"

namespace zerith {
namespace {

[[maybe_unused]] const bool GRegistered = [] {
  PFRegisterStream(IPFDRRealBufferStream::GUID, "Real buffer");
  PFRegisterStream(IPFDRRealBufferArrayStream::GUID, "Real buffer list");
  return true;
}();

}  // namespace

TPFSuppliedBufferOperation::TPFSuppliedBufferOperation(Ref<IDRData> AData) : FData(std::move(AData)) {
  Require(*this, FData, "the data");
}

Ref<TPFSuppliedBufferOperation> TPFSuppliedBufferOperation::Create(Ref<IDRData> AData) {
  return std::make_shared<TPFSuppliedBufferOperation>(std::move(AData));
}

Ref<IDRRealBuffer> CopySuppliedBuffer(IPFNotifyOperation& AOperation) {
  const auto* supplied = As<TPFSuppliedBufferOperation>(AOperation.GetInstance());
  return supplied ? TDRRealBuffer::Create(supplied->Data()) : nullptr;
}

void TDRPFSourcePin::SubmitBuffer(Ref<IDRData> AData) { Notify(TPFSuppliedBufferOperation::Create(std::move(AData))); }

TDRPFRealSinkPin::TDRPFRealSinkPin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock,
                                   TDROperationEvent AOperationEvent)
    : TDRPFSinkPin(AOwner, AOwnerLock, std::move(AOperationEvent)) {
  AddType(IPFDRRealBufferStream::GUID, NotificationHandler());
}

TDRPFComboRealIntMatrixSinkPin::TDRPFComboRealIntMatrixSinkPin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock,
                                                               TDROperationEvent AOperationEvent)
    : TDRPFRealSinkPin(AOwner, AOwnerLock, std::move(AOperationEvent)) {
  AddType(IPFDRRealBufferArrayStream::GUID, NotificationHandler());
}

}  // namespace zerith
