#include "classifiers/models/ZRRadialBasisFunctionNetwork.h"

#include "classifiers/core/Kernels.h"
#include "classifiers/core/Registration.h"
#include "platform/framework/Property.h"

namespace zerith {

TZRRadialBasisFunctionNeuron::TZRRadialBasisFunctionNeuron(Ref<IKMLock> ALock, std::span<const Real> AValues,
                                                           Real ACategory, Real AInfluenceField)
    : FLock(std::move(ALock)),
      FInfluenceField(AInfluenceField),
      FCategory(ACategory),
      FValues(TDRRealBuffer::Create(AValues)) {
  Require(*this, FLock, "the lock");
}

Ref<TZRRadialBasisFunctionNeuron> TZRRadialBasisFunctionNeuron::Create(Ref<IKMLock> ALock,
                                                                       const Ref<IDRRealBuffer>& AValues,
                                                                       Real ACategory, Real AInfluenceField) {
  const auto values = Require("TZRRadialBasisFunctionNeuron", AValues, "the values").Values();
  return std::make_shared<TZRRadialBasisFunctionNeuron>(std::move(ALock), values, ACategory, AInfluenceField);
}

Real TZRRadialBasisFunctionNeuron::CalculateDistance(const Ref<IDRRealBuffer>& AFeatures) {
  const auto features = Require(*this, AFeatures, "the features").Values();
  FLastDistance = kernels::RowSum(kernels::tmAbsoluteDifference, FValues->Values(), features);
  return FLastDistance;
}

const TPropertyTable& TZRRadialBasisFunctionBackground::PublishedProperties() const {
  using T = TZRRadialBasisFunctionBackground;
  static const TPropertyTable table = Publish<T>(TKMOptionalDisabledPersistent::PublishedProperties(),
                                                 {ValueProperty("Category", &T::Category, &T::SetCategory)});
  return table;
}

// Gives every prototype its distance from the features, and calls AVisit(prototype, distance) for those that fire.
template <class TVisit>
void TZRRadialBasisFunctionNetwork::ForEachFiring(std::span<const Real> AFeatures, TVisit AVisit) {
  const auto& neurons = FNeurons.FItems;
  kernels::ForEachRowSum(
      kernels::tmAbsoluteDifference, neurons.size(),
      [&](std::size_t ANeuron) { return neurons[ANeuron]->FValues->Values(); }, AFeatures,
      [&](std::size_t ANeuron, Real ADistance) {
        TZRRadialBasisFunctionNeuron& neuron = *neurons[ANeuron];
        neuron.FLastDistance = ADistance;
        if (ADistance < neuron.FInfluenceField) AVisit(neuron, ADistance);
      });
}

void TZRRadialBasisFunctionNetwork::Learn(std::span<const Real> AFeatures, Real ACategory) {
  bool fired = false;
  bool conflict = false;
  Real field = FMaxInfluenceField;
  ForEachFiring(AFeatures, [&](TZRRadialBasisFunctionNeuron& ANeuron, Real ADistance) {
    fired = true;
    if (ANeuron.FCategory == ACategory) return;
    conflict = true;
    ANeuron.FInfluenceField = ADistance;
    field = std::min(field, ADistance);
  });

  const bool isBackground = FBackground.Enabled() && ACategory == FBackground.Category();
  if (isBackground || (fired && !conflict)) return;
  if (conflict) field = std::max(field, FMinInfluenceField);
  FNeurons.Add(std::make_shared<TZRRadialBasisFunctionNeuron>(FLock, AFeatures, ACategory, field));
}

void TZRRadialBasisFunctionNetwork::Train(const Ref<IDRRealBuffer>& ATraingFeatures, Real ACategory) {
  Learn(Require(*this, ATraingFeatures, "the features").Values(), ACategory);
}

void TZRRadialBasisFunctionNetwork::Train(const Ref<IDRRealBufferArray>& ATraingFeatures,
                                          const Ref<IDRRealBuffer>& AResposes, bool AUpdate) {
  const auto samples = PairSamples(ATraingFeatures, AResposes);
  if (!AUpdate) Clear();
  for (const auto& [features, category] : samples) Learn(features, category);
}

void TZRRadialBasisFunctionNetwork::Predict(const Ref<IDRRealBuffer>& AFeatures) {
  const auto features = Require(*this, AFeatures, "the features").Values();
  TZRRadialBasisFunctionResult result;
  Real best = kZRHuge;
  ForEachFiring(features, [&](TZRRadialBasisFunctionNeuron& ANeuron, Real ADistance) {
    if (ADistance < best) {
      best = ADistance;
      result.FItems.clear();
    }
    if (ADistance == best) result.FItems.emplace_back(ANeuron);
  });
  Announce(FOnResult, AFeatures, result,
           result.Count() > 0 ? std::optional(result.Items(0).Neuron().Category()) : std::nullopt);
}

void TZRRadialBasisFunctionNetwork::ReadTrainedData(TReader& AReader) {
  TZRRadialBasisFunctionNeurons neurons;
  AReader.ReadListBegin();
  while (!AReader.EndOfList()) {
    const Real category = AReader.ReadFloat();
    const Real field = AReader.ReadFloat();
    const auto values = AReader.ReadFloats(AReader.ReadCount());
    neurons.Add(std::make_shared<TZRRadialBasisFunctionNeuron>(FLock, values, category, field));
  }
  AReader.ReadListEnd();
  FNeurons.FItems = std::move(neurons.FItems);
}

void TZRRadialBasisFunctionNetwork::WriteTrainedData(TWriter& AWriter) const {
  AWriter.WriteListBegin();
  for (const TZRRadialBasisFunctionNeuron& neuron : FNeurons) {
    AWriter.WriteFloat(neuron.FCategory);
    AWriter.WriteFloat(neuron.FInfluenceField);
    AWriter.WriteCount(neuron.FValues->Size());
    AWriter.WriteFloats(neuron.FValues->Values());
  }
  AWriter.WriteListEnd();
}

const TPropertyTable& TZRRadialBasisFunctionNetwork::PublishedProperties() const {
  using T = TZRRadialBasisFunctionNetwork;
  static const TPropertyTable table = Publish<T>(
      TZRTrainableBasicClassifier::PublishedProperties(),
      {ValueProperty("MinInfluenceField", &T::MinInfluenceField, &T::SetMinInfluenceField),
       ValueProperty("MaxInfluenceField", &T::MaxInfluenceField, &T::SetMaxInfluenceField),
       ObjectProperty("Background", &T::Background), EventProperty("OnResult", &T::OnResult, &T::SetOnResult)});
  return table;
}

void ZRRadialBasisFunctionNetwork::RegisterPkg() { RegisterOnPalette<TZRRadialBasisFunctionNetwork>(); }

}  // namespace zerith
