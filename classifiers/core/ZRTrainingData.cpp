#include "classifiers/core/ZRTrainingData.h"

#include "classifiers/core/Registration.h"
#include "platform/framework/Form.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

constexpr Cardinal kInitialResponseCapacity = 1024;

}  // namespace

TZRTrainingData::TZRTrainingData(TComponent* AOwner)
    : TKMComponent(AOwner),
      FResponses(TDRRealBuffer::Create(kInitialResponseCapacity)),
      FOutputPin(TPFZRRealTrainingSourcePin::CreateLock(this, FLock, nullptr, OutputDispatchOperation)),
      FFeaturesInputPin(TPFZRRealFeaturesSinkPin::CreateLock(
          this, FLock, std::bind_front(&TZRTrainingData::FeaturesDispatchOperation, this))),
      FResposeInputPin(
          std::make_unique<TPFRealSinkPin>(this, FLock, std::bind_front(&TZRTrainingData::DoResponses, this))) {
  ChargeFormAllowance(kInitialResponseCapacity, 1);
  FOutputPin->FunctionSinks().Add(*FFeaturesInputPin);
  FOutputPin->FunctionSinks().Add(*FResposeInputPin);
}

void TZRTrainingData::Clear() {
  const auto guard = FLock->Guard();
  FResponses->SetSize(kInitialResponseCapacity, false);
  FCountResponses = 0;
  FFeatures.clear();
}

void TZRTrainingData::Train(bool AUpdate) {
  FOutputPin->Notify(TPFZRTrainingDataOperation::Create(CompletePairs(), AUpdate));
}

Ref<IZRTrainingDataArray> TZRTrainingData::CompletePairs() const {
  const auto guard = FLock->Guard();
  auto samples = TZRTrainingDataArray::Create();
  const std::size_t count = std::min<std::size_t>(FFeatures.size(), FCountResponses);
  for (std::size_t i = 0; i < count; ++i) samples->Add(FFeatures[i], FResponses->Values()[i]);
  return samples;
}

TPFNotifyStates TZRTrainingData::FeaturesDispatchOperation(TPFPin&, const TGUID&,
                                                           const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates) {
  if (auto features = CopySuppliedBuffer(*AOperation)) {
    const auto guard = FLock->Guard();
    FFeatures.push_back(std::move(features));
  }
  return {};
}

void TZRTrainingData::DoResponses(TPFPin&, Real AValue) {
  const auto guard = FLock->Guard();
  if (FResponses->Size() == FCountResponses) FResponses->SetSize(2 * FCountResponses, true);
  FResponses->SetItem(FCountResponses, AValue);
  ++FCountResponses;
}

// It adds no row, but only a table of its own lets a form be tried on a stand-in.
const TPropertyTable& TZRTrainingData::PublishedProperties() const {
  static const TPropertyTable table = Publish<TZRTrainingData>(TKMComponent::PublishedProperties(), {});
  return table;
}

void ZRTrainingData::RegisterPkg() { RegisterOnPalette<TZRTrainingData>(); }

}  // namespace zerith
