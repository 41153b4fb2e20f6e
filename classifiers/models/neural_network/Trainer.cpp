#include "classifiers/models/neural_network/Trainer.h"

#include <cmath>
#include <limits>

#include "classifiers/models/neural_network/Access.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

constexpr Integer kEpsilonScale = 1000;

Integer Saturated(long double AValue) {
  using TLimits = std::numeric_limits<Integer>;
  return static_cast<Integer>(std::clamp<long double>(AValue, TLimits::min(), TLimits::max()));
}

// In extended precision, where a change near 1.7e308 times 1000 still fits.
Integer EpsilonProgress(long double AMaxError, long double AError, long double AEpsilon) {
  const long double progress = (AMaxError - AError) * kEpsilonScale / (AMaxError - AEpsilon);
  return AMaxError == AEpsilon || std::isnan(progress) ? kEpsilonScale : Saturated(std::nearbyint(progress));
}

Integer IterationProgress(std::int64_t AIteration, Integer AMaxIteration) {
  if (AMaxIteration == 0) return kEpsilonScale;
  const std::int64_t progress = AIteration * kEpsilonScale / AMaxIteration;
  return Saturated(static_cast<long double>(progress));
}

}  // namespace

const TPropertyTable& TZRNeuralNetworkTrainingBasicWeights::PublishedProperties() const {
  using T = TZRNeuralNetworkTrainingBasicWeights;
  static const TPropertyTable table =
      Publish<T>(TKMPersistentNotify::PublishedProperties(), {ValueProperty("Init", &T::Init, &T::SetInit, true)});
  return table;
}

TZRNeuralNetworkTrain::TZRNeuralNetworkTrain(TComponent* AOwner)
    : TKMComponent(AOwner), FInputPin(TPFZRRealTrainingSinkPin::CreateLock(this, FLock, InputDispatchOperation)) {}

TZRNeuralNetworkTrain::~TZRNeuralNetworkTrain() { SetNeuralNetwork(nullptr); }

void TZRNeuralNetworkTrain::SetNeuralNetwork(TZRNeuralNetwork* AValue) {
  const auto guard = FLock->Guard();
  if (FNeuralNetwork) TZRNetworkAccess(*std::exchange(FNeuralNetwork, nullptr)).RemoveTrain(*this);
  if (AValue) TZRNetworkAccess(*AValue).AddTrain(*this);
  FNeuralNetwork = AValue;
}

TZRNeuralNetwork& TZRNeuralNetworkTrain::AttachedNetwork() const {
  if (!FNeuralNetwork) Fail<EInvalidOperation>(*this, "no network is attached");
  return *FNeuralNetwork;
}

Integer TZRNeuralNetworkTrain::Train(const Ref<IDRRealBufferArray>& ATraingFeatures,
                                     const Ref<IDRRealBufferArray>& AResposes, const Ref<IDRRealBuffer>& AWeights) {
  Require(*this, ATraingFeatures, "the features");
  Require(*this, AResposes, "the targets");
  Require(*this, AWeights, "the weights");
  // References of the run's own, since a handler may drop the caller's.
  return IntTrain(Ref<IDRRealBufferArray>(ATraingFeatures), Ref<IDRRealBufferArray>(AResposes),
                  Ref<IDRRealBuffer>(AWeights));
}

Integer TZRNeuralNetworkTrain::Train(const Ref<IDRRealBufferArray>& ATraingFeatures,
                                     const Ref<IDRRealBufferArray>& AResposes) {
  const auto count = static_cast<Cardinal>(Require(*this, AResposes, "the targets").Count());
  return Train(ATraingFeatures, AResposes, TDRRealBuffer::Create(1.0, count));
}

Integer TZRNeuralNetworkTrain::Train(const Ref<IZRTrainingDataArray>& AData) {
  const auto responses = Require(*this, AData, "the samples").GetResposes();
  const auto targets = TDRRealBufferList::Create();
  for (const Real response : responses->Values()) targets->Append(TDRRealBuffer::Create({response}));
  return Train(AData->GetFeatures(), targets);
}

Integer TZRNeuralNetworkTrain::Train(std::span<const Ref<IDRRealBuffer>> ATraingFeatures,
                                     std::span<const Ref<IDRRealBuffer>> AResposes) {
  return Train(ATraingFeatures, AResposes, std::vector<Real>(ATraingFeatures.size(), 1.0));
}

Integer TZRNeuralNetworkTrain::Train(std::span<const Ref<IDRRealBuffer>> ATraingFeatures,
                                     std::span<const Ref<IDRRealBuffer>> AResposes, std::span<const Real> AWeights) {
  return Train(TDRRealBufferList::CreateCopy(ATraingFeatures), TDRRealBufferList::CreateCopy(AResposes),
               TDRRealBuffer::Create(AWeights));
}

void TZRNeuralNetworkTrain::ReportProgress(Integer AIteration, Real AError) {
  const TZRTerminationCriteria& criteria = FTerminationCriteria;
  Integer maximum = criteria.MaxIteration();
  Integer progress = AIteration;
  if (criteria.TerminationTypes().Contains(ttEpsilon)) {
    if (!(FMaxError >= 0)) FMaxError = AError;
    maximum = kEpsilonScale;
    progress = EpsilonProgress(FMaxError, AError, criteria.Epsilon());
    if (criteria.TerminationTypes().Contains(ttIteration)) {
      progress = std::max(progress, IterationProgress(AIteration, criteria.MaxIteration()));
    }
  }

  const TLifetime lifetime = Lifetime();
  FOnProgress(*this, 0, maximum, progress);
  if (!lifetime.expired()) FProgressPin.SubmitValueRange(progress, 0, maximum);
}

const TPropertyTable& TZRNeuralNetworkTrain::PublishedProperties() const {
  using T = TZRNeuralNetworkTrain;
  static const TPropertyTable table = Publish<T>(
      TKMComponent::PublishedProperties(),
      {ReferenceProperty("NeuralNetwork", &T::NeuralNetwork, &T::SetNeuralNetwork),
       ObjectProperty("TerminationCriteria", &T::TerminationCriteria),
       ValueProperty("NormalizeTrainingWeights", &T::NormalizeTrainingWeights, &T::SetNormalizeTrainingWeights),
       EventProperty("OnProgress", &T::OnProgress, &T::SetOnProgress)});
  return table;
}

}  // namespace zerith
