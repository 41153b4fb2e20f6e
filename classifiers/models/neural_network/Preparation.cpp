// What a trainer does before its first epoch.

#include <cmath>
#include <limits>
#include <numeric>

#include "classifiers/models/neural_network/Run.h"

namespace zerith {
namespace {

// A variance, a range or a sum of weights that is not above this counts as zero.
constexpr Real kTiny = std::numeric_limits<Real>::denorm_min();
// Up to here the squares of any number of features add up without overflow.
constexpr Real kLargestFeature = 1e149;
// And up to here the sum or difference of two targets is finite.
constexpr Real kLargestTarget = 8e307;

// The size of the longest vector. Throws if one holds a value that is not within the limit.
std::size_t CheckedWidth(const TObject& ATrainer, const IDRRealBufferArray& AVectors, std::string_view AWhat,
                         Real ALimit) {
  std::size_t width = 0;
  for (std::size_t i = 0; const auto& vector : AVectors) {
    if (!std::ranges::all_of(vector->Values(), [=](Real AValue) { return std::abs(AValue) <= ALimit; })) {
      Fail(ATrainer, "the ", AWhat, " of sample ", i, " hold a value that is not finite, or beyond ", ALimit);
    }
    width = std::max<std::size_t>(width, vector->Size());
    ++i;
  }
  if (width == 0) Fail(ATrainer, "no sample has any ", AWhat);
  return width;
}

void RefuseNegativeWeights(std::span<const Real> AWeights) {
  if (!std::ranges::all_of(AWeights, [](Real AWeight) { return AWeight >= 0; })) {
    throw EDRException("Negative Sample Weight");
  }
}

Real SumOf(std::span<const Real> AValues) { return std::accumulate(AValues.begin(), AValues.end(), 0.0); }

struct TRange {
  Real Min = kZRHuge;
  Real Max = -kZRHuge;

  void Include(Real AValue) {
    Min = std::min(Min, AValue);
    Max = std::max(Max, AValue);
  }
};

struct TLine {
  Real Slope = 0.0;
  Real Offset = 0.0;

  /// The line that undoes this one. A flat line has none, and stays flat.
  TLine Inverse() const {
    if (Slope == 0.0) return {};
    const Real slope = 1 / Slope;
    return {slope, -Offset * slope};
  }

  bool operator==(const TLine&) const = default;
};

/// What one input's scaling is made from.
struct TInputMoments {
  Real Sum = 0.0;
  Real SumOfSquares = 0.0;
  TRange Values;

  void Add(Real AValue) {
    Sum += AValue;
    SumOfSquares += AValue * AValue;
    Values.Include(AValue);
  }

  TLine Standardising(Real ACount) const {
    const Real mean = Sum / ACount;
    const Real variance = SumOfSquares / ACount - mean * mean;
    // Rounding can leave equal values a variance just above zero.
    const bool constant = Values.Min == Values.Max || variance <= kTiny;
    const Real slope = constant ? 1.0 : 1 / std::sqrt(variance);
    return {slope, -mean * slope};
  }
};

TLine TargetsToAxons(TRange ATargets, TRange AAxons, TZRNeuronType AType) {
  if (ATargets.Min > ATargets.Max) return {};  // no sample has a target for this output
  const Real spread = ATargets.Max - ATargets.Min;
  const TLine centring{1.0, ((AAxons.Max + AAxons.Min) - ATargets.Max - ATargets.Min) * 0.5};
  if (spread <= kTiny) return centring;
  if (AAxons.Min == AAxons.Max) {
    if (AType == ntCustom) return {1.0, 0.0};
    AAxons = {-1.0, 1.0};
  }
  const Real slope = (AAxons.Max - AAxons.Min) / spread;
  return std::isinf(slope) ? centring : TLine{slope, AAxons.Min - ATargets.Min * slope};
}

// Both queries may call a handler.
TRange AxonRange(TZRNeuralNetwork& ANetwork, const TZRRunGuard& AGuard) {
  TRange range;
  range.Max = ANetwork.Outputs().GetMaxValue();
  AGuard.Check();
  range.Min = ANetwork.Outputs().GetMinValue();
  AGuard.Check();
  return range;
}

// The inverse scales are not stored, so after a load, or a write through a view, they no longer belong to the scales.
void RestoreInverseScales(const TZRNetworkAccess& ANetwork) {
  for (std::size_t j = 0; j < ANetwork.OutputCount(); ++j) {
    const TLine scale{ANetwork.OutputScales().FSlopes[j], ANetwork.OutputScales().FOffsets[j]};
    if (TLine{ANetwork.InvSlopes()[j], ANetwork.InvOffsets()[j]}.Inverse() == scale) continue;
    ANetwork.InvSlopes()[j] = scale.Inverse().Slope;
    ANetwork.InvOffsets()[j] = scale.Inverse().Offset;
  }
}

bool CanDeliver(const TZRNetworkAccess& ANetwork, std::size_t AOutput, Real ATarget, TRange AAxons) {
  if (ANetwork.OutputScales().FSlopes[AOutput] == 0.0) return ATarget == ANetwork.OutputScales().FOffsets[AOutput];
  if (AAxons.Min == AAxons.Max) return true;

  const Real axon = ANetwork.TargetAxon(AOutput, ATarget);
  // Making the scaling, restoring it and applying it each round numbers of this magnitude a few times.
  const Real magnitude = std::abs(ANetwork.InvOffsets()[AOutput]) + std::abs(AAxons.Min) + std::abs(AAxons.Max);
  const Real slack = 8 * std::numeric_limits<Real>::epsilon() * magnitude;
  return axon >= std::min(AAxons.Min, AAxons.Max) - slack && axon <= std::max(AAxons.Min, AAxons.Max) + slack;
}

// How far the biases of a hidden layer spread.
Real BiasSpread(std::size_t ANeurons, std::size_t AFanIn) {
  if (ANeurons <= 2) return 1.0;
  return static_cast<Real>(0.7L *
                           std::pow(static_cast<long double>(AFanIn), 1.0L / static_cast<long double>(ANeurons - 1)));
}

void InitLayer(TZRLayerArrays& ALayer, std::size_t AFanIn, bool AHidden) {
  const std::size_t count = ALayer.FBias.size();
  const Real spread = BiasSpread(count, AFanIn);
  for (std::size_t m = 0; m < count; ++m) {
    Real sum = 0.0;
    for (Real& weight : ALayer.FSynapseWArray[m]) sum += weight = GZRRealRng(-1.0, 1.0);
    Real& bias = ALayer.FBias[m];
    sum += bias = GZRRealRng(-1.0, 1.0);
    if (!AHidden) continue;

    // The sum is signed, and adding and taking away the bias rounds it: recorded runs depend on both.
    const Real factor = sum == bias ? 1.0 : 1 / (sum - bias);
    for (Real& weight : ALayer.FSynapseWArray[m]) weight *= factor;
    bias = bias * factor * spread * (2 * static_cast<Real>(m) / static_cast<Real>(count) - 1);
  }
}

}  // namespace

void TZRNeuralNetworkTrain::PrepareTrain(const Ref<IDRRealBufferArray>& ATraingFeatures,
                                         const Ref<IDRRealBufferArray>& AResposes, const Ref<IDRRealBuffer>& AWeights) {
  TZRNeuralNetwork& network = AttachedNetwork();
  RefuseUnusable(*ATraingFeatures, *AResposes, *AWeights);
  RefuseEndlessCriteria();

  if (FNormalizeTrainingWeights) NormalizeSampleWeights(AWeights);
  const bool keepsSomething = !GetInitWeights() || !FScaleInputs || !FScaleOutputs;
  TZRNetworkAccess::FitSize(network.Inputs(), *ATraingFeatures, keepsSomething);
  TZRNetworkAccess::FitSize(network.Outputs(), *AResposes, keepsSomething);
  TZRNetworkAccess(network).MakeOutputNeurons();
  if (FScaleInputs) ScaleInputs(ATraingFeatures);
  if (FScaleOutputs) {
    ScaleOutputs(AResposes);
  } else {
    CheckOutputs(AResposes);
  }
  if (GetInitWeights()) IntInitWeights();
}

void TZRNeuralNetworkTrain::RefuseUnusable(const IDRRealBufferArray& AFeatures, const IDRRealBufferArray& ATargets,
                                           const IDRRealBuffer& AWeights) const {
  if (FNormalizeTrainingWeights) RefuseNegativeWeights(AWeights.Values());
  const Integer samples = std::min(AFeatures.Count(), ATargets.Count());
  if (samples == 0)
    Fail(*this, "got no samples: ", AFeatures.Count(), " feature and ", ATargets.Count(), " target vectors");
  if (std::cmp_less(AWeights.Size(), samples))
    Fail(*this, "got ", AWeights.Size(), " weights for ", samples, " samples");
  if (!std::isfinite(SumOf(AWeights.Values()))) Fail(*this, "the sum of the sample weights is not finite");

  const std::size_t features = CheckedWidth(*this, AFeatures, "features", kLargestFeature);
  CheckedWidth(*this, ATargets, "targets", kLargestTarget);
  const TZRNeuralNetwork& network = AttachedNetwork();
  if (!network.Inputs().AutoSize() && std::cmp_not_equal(features, network.Inputs().Size())) {
    Fail(*this, "got ", features, " features, the input layer has ", network.Inputs().Size());
  }
  if (!network.Outputs().AutoSize() && network.Outputs().Size() == 0) Fail(*this, "the output layer has no outputs");
}

void TZRNeuralNetworkTrain::RefuseEndlessCriteria() const {
  const TZRTerminationTypes types = FTerminationCriteria.TerminationTypes();
  if (types.Contains(ttIteration) || (types.Contains(ttEpsilon) && FTerminationCriteria.Epsilon() > 0)) return;
  Fail(*this, "the termination criteria can never stop: select ttIteration, or ttEpsilon with an Epsilon above 0");
}

void TZRNeuralNetworkTrain::NormalizeSampleWeights(const Ref<IDRRealBuffer>& AWeights) {
  const std::span<Real> weights = Require(*this, AWeights, "the weights").Values();
  RefuseNegativeWeights(weights);
  const Real sum = SumOf(weights);
  const Real factor = sum <= kTiny ? 0.0 : 1 / sum;
  for (Real& weight : weights) weight = std::isinf(factor) ? weight / sum : weight * factor;
}

void TZRNeuralNetworkTrain::ScaleInputs(const Ref<IDRRealBufferArray>& ATraingFeatures) {
  const TZRNetworkAccess network(AttachedNetwork());
  std::vector<TInputMoments> inputs(network.InputCount());
  for (const auto& vector : *ATraingFeatures) {
    const auto values = vector->Values();
    for (std::size_t j = 0; j < inputs.size(); ++j) inputs[j].Add(j < values.size() ? values[j] : 0.0);
  }
  for (std::size_t j = 0; j < inputs.size(); ++j) {
    const TLine scale = inputs[j].Standardising(ATraingFeatures->Count());
    network.InputScales().FSlopes[j] = scale.Slope;
    network.InputScales().FOffsets[j] = scale.Offset;
  }
}

void TZRNeuralNetworkTrain::ScaleOutputs(const Ref<IDRRealBufferArray>& AResposes) {
  const TZRNetworkAccess network(AttachedNetwork());
  const TRange axons = AxonRange(*FNeuralNetwork, TZRRunGuard(*this));
  std::vector<TRange> targets(network.OutputCount());
  for (const auto& vector : *AResposes) {
    const auto values = vector->Values();
    for (std::size_t j = 0; j < std::min(values.size(), targets.size()); ++j) targets[j].Include(values[j]);
  }
  for (std::size_t j = 0; j < targets.size(); ++j) {
    const TLine inverse = TargetsToAxons(targets[j], axons, FNeuralNetwork->Outputs().NeuronType());
    network.InvSlopes()[j] = inverse.Slope;
    network.InvOffsets()[j] = inverse.Offset;
    network.OutputScales().FSlopes[j] = inverse.Inverse().Slope;
    network.OutputScales().FOffsets[j] = inverse.Inverse().Offset;
  }
}

void TZRNeuralNetworkTrain::CheckOutputs(const Ref<IDRRealBufferArray>& AResposes) {
  const TZRNetworkAccess network(AttachedNetwork());
  const TRange axons = AxonRange(*FNeuralNetwork, TZRRunGuard(*this));
  RestoreInverseScales(network);
  for (const auto& vector : *AResposes) {
    const auto values = vector->Values();
    for (std::size_t j = 0; j < std::min(values.size(), network.OutputCount()); ++j) {
      if (CanDeliver(network, j, values[j], axons)) continue;
      throw EDRException("Some of new output training vector components run exceed the original range too much.");
    }
  }
}

void TZRNeuralNetworkTrain::IntInitWeights() {
  const TZRNetworkAccess network(AttachedNetwork());
  for (std::size_t l = 0; l < network.LayerCount(); ++l) {
    InitLayer(network.Layer(l), network.InputsOf(l).size(), l + 1 < network.LayerCount());
  }
}

}  // namespace zerith
