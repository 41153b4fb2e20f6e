#include "classifiers/core/stream_types/TrainingSamples.h"

namespace zerith {
namespace {

Ref<TZRTrainingDataArray> DeepCopy(const IZRTrainingDataArray& AData) {
  auto copy = TZRTrainingDataArray::Create();
  for (const auto& sample : AData) copy->Add(TZRTrainingDataItem::CreateCopy(sample));
  return copy;
}

}  // namespace

TZRTrainingDataItem::TZRTrainingDataItem(const Ref<IDRRealBuffer>& AFeatures, Real AResponse)
    : FFeatures(TDRRealBuffer::Create(Require("TZRTrainingDataItem", AFeatures, "the features").Values())),
      FRespose(AResponse) {}

Ref<TZRTrainingDataItem> TZRTrainingDataItem::CreateData(const Ref<IDRRealBuffer>& AFeatures, Real AResponse) {
  return std::make_shared<TZRTrainingDataItem>(AFeatures, AResponse);
}

Ref<TZRTrainingDataItem> TZRTrainingDataItem::CreateCopy(const Ref<IZRTrainingDataItem>& AData) {
  const IZRTrainingDataItem& sample = Require("TZRTrainingDataItem", AData, "the sample to copy");
  return CreateData(sample.GetFeatures(), sample.GetRespose());
}

void TZRTrainingDataItem::SetFeatures(Ref<IDRRealBuffer> AFeatures) {
  Require(*this, AFeatures, "the features");
  FFeatures = std::move(AFeatures);
}

Ref<TZRTrainingDataArray> TZRTrainingDataArray::Create() { return std::make_shared<TZRTrainingDataArray>(); }

Ref<TZRTrainingDataArray> TZRTrainingDataArray::CreateCopy(const Ref<IZRTrainingDataArray>& AData) {
  return DeepCopy(Require("TZRTrainingDataArray", AData, "the samples to copy"));
}

Ref<IDRData> TZRTrainingDataArray::MakeCopy() const { return DeepCopy(*this); }

Ref<IZRTrainingDataItem> TZRTrainingDataArray::GetItem(Integer AIndex) const {
  return FList[CheckedIndex(AIndex, FList.size())];
}

void TZRTrainingDataArray::SetItem(Integer AIndex, Ref<IZRTrainingDataItem> AItem) {
  Require(*this, AItem, "the sample");
  FList[CheckedIndex(AIndex, FList.size())] = std::move(AItem);
}

Ref<IDRRealBufferArray> TZRTrainingDataArray::GetFeatures() const {
  auto features = TDRRealBufferList::Create();
  for (const auto& sample : FList) features->Append(TDRRealBuffer::Create(sample->GetFeatures()));
  return features;
}

Ref<IDRRealBuffer> TZRTrainingDataArray::GetResposes() const {
  auto responses = TDRRealBuffer::Create(static_cast<Cardinal>(FList.size()));
  std::ranges::transform(FList, responses->Values().begin(), &IZRTrainingDataItem::GetRespose);
  return responses;
}

void TZRTrainingDataArray::Add(Ref<IZRTrainingDataItem> AItem) {
  Require(*this, AItem, "the sample");
  FList.push_back(std::move(AItem));
}

void TZRTrainingDataArray::Add(const Ref<IDRRealBuffer>& AFeatures, Real AResponse) {
  Add(TZRTrainingDataItem::CreateData(AFeatures, AResponse));
}

TPFZRTrainingDataOperation::TPFZRTrainingDataOperation(const Ref<IZRTrainingDataArray>& AData, bool AUpdate)
    : Data(TZRTrainingDataArray::CreateCopy(AData)), Update(AUpdate) {}

Ref<TPFZRTrainingDataOperation> TPFZRTrainingDataOperation::Create(const Ref<IZRTrainingDataArray>& AData,
                                                                   bool AUpdate) {
  return std::make_shared<TPFZRTrainingDataOperation>(AData, AUpdate);
}

}  // namespace zerith
