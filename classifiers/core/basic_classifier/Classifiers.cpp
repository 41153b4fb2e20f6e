#include "classifiers/core/basic_classifier/Classifiers.h"

#include "platform/framework/Property.h"

namespace zerith {

TZRSimpleBasicClassifier::TZRSimpleBasicClassifier(TComponent* AOwner)
    : TKMComponent(AOwner),
      FInputPin(TPFZRRealFeaturesSinkPin::CreateLock(
          this, FLock, std::bind_front(&TZRSimpleBasicClassifier::DispatchOperation, this))) {}

void TZRSimpleBasicClassifier::SaveToFile(const std::filesystem::path& AFileName) const {
  ReplaceFile(AFileName, [this](TStream& AStream) { SaveToStream(AStream); });
}

void TZRSimpleBasicClassifier::LoadFromFile(const std::filesystem::path& AFileName) {
  TFileStream file(AFileName, fmOpenRead);
  LoadFromStream(file);
}

void TZRSimpleBasicClassifier::SaveToStream(TStream& AStream) const {
  TWriter writer(AStream);
  writer.WriteSignature();
  writer.WriteIdent(ClassName());
  WriteSaveData(writer);
}

void TZRSimpleBasicClassifier::LoadFromStream(TStream& AStream) {
  TReader reader(AStream);
  reader.ReadSignature();
  if (const std::string stored = reader.ReadIdent(); stored != ClassName()) {
    throw Exception(Text("Wrong data. Expected ", ClassName(), " got ", stored));
  }
  ReadSaveData(reader);
}

const TPropertyTable& TZRSimpleBasicClassifier::PublishedProperties() const {
  using T = TZRSimpleBasicClassifier;
  static const TPropertyTable table =
      Publish<T>(TKMComponent::PublishedProperties(),
                 {ValueProperty("SaveTraining", &T::SaveTraining, &T::SetSaveTraining, false)});
  return table;
}

void TZRSimpleBasicClassifier::DefineProperties(TFiler& AFiler) {
  TKMComponent::DefineProperties(AFiler);
  AFiler.DefineProperty(
      "TrainedData", [this](TReader& AReader) { ReadTrainedData(AReader); },
      [this](TWriter& AWriter) { WriteTrainedData(AWriter); }, FSaveTraining);
}

TPFNotifyStates TZRSimpleBasicClassifier::DispatchOperation(TPFPin&, const TGUID&,
                                                            const Ref<IPFNotifyOperation>& AOperation,
                                                            TPFNotifyStates) {
  if (const auto features = CopySuppliedBuffer(*AOperation)) IntProcess(features);
  return {};
}

std::unique_ptr<TPFZRRealFeaturesSourcePin> TZRSimpleBasicClassifier::MakeOutputPin() {
  auto pin = TPFZRRealFeaturesSourcePin::CreateLock(this, FLock, nullptr, OutputDispatchOperation);
  pin->FunctionSinks().Add(*FInputPin);
  return pin;
}

TZRBasicClassifier::TZRBasicClassifier(TComponent* AOwner)
    : TZRSimpleBasicClassifier(AOwner), FClassOutputPin(std::make_unique<TPFRealSourcePin>(this, FLock)) {
  FClassOutputPin->FunctionSinks().Add(*FInputPin);
}

TZRTrainableBasicClassifier::TZRTrainableBasicClassifier(TComponent* AOwner)
    : TZRBasicClassifier(AOwner),
      FTrainingInputPin(TPFZRRealTrainingSinkPin::CreateLock(
          this, FLock, std::bind_front(&TZRTrainableBasicClassifier::TrainingInputDispatchOperation, this))) {}

void TZRTrainableBasicClassifier::Train(const Ref<IZRTrainingDataArray>& AData, bool AUpdate) {
  const auto responses = Require(*this, AData, "the samples").GetResposes();
  Train(AData->GetFeatures(), responses, AUpdate);
}

void TZRTrainableBasicClassifier::Train(std::span<const Ref<IDRRealBuffer>> ATraingFeatures,
                                        std::span<const Real> AResposes, bool AUpdate) {
  Train(TDRRealBufferList::CreateCopy(ATraingFeatures), TDRRealBuffer::Create(AResposes), AUpdate);
}

void TZRTrainableBasicClassifier::Train(const Ref<IDRRealBufferArray>&, const Ref<IDRRealBuffer>&, bool) {}

std::vector<TZRSample> TZRTrainableBasicClassifier::PairSamples(const Ref<IDRRealBufferArray>& ATraingFeatures,
                                                                const Ref<IDRRealBuffer>& AResposes) const {
  const auto features = Require(*this, ATraingFeatures, "the features").Buffers();
  const auto responses = Require(*this, AResposes, "the responses").Values();
  std::vector<TZRSample> samples(std::min(features.size(), responses.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = {features[i]->Values(), responses[i]};
  return samples;
}

TPFNotifyStates TZRTrainableBasicClassifier::TrainingInputDispatchOperation(TPFPin&, const TGUID&,
                                                                            const Ref<IPFNotifyOperation>& AOperation,
                                                                            TPFNotifyStates) {
  if (const auto* training = As<TPFZRTrainingDataOperation>(AOperation->GetInstance())) {
    Train(TZRTrainingDataArray::CreateCopy(training->Data), training->Update);
  }
  return {};
}

const TPropertyTable& TZRBasicEventClassifier::PublishedProperties() const {
  using T = TZRBasicEventClassifier;
  static const TPropertyTable table =
      Publish<T>(TZRBasicClassifier::PublishedProperties(), {EventProperty("OnResult", &T::OnResult, &T::SetOnResult)});
  return table;
}

}  // namespace zerith
