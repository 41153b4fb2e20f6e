#include "bench/PlainNetwork.h"

#include <algorithm>

#include "bench/PlainSums.h"
#include "classifiers/core/SampleOrder.h"

namespace zerith::bench {
namespace {

constexpr Real kRate = 0.1;
constexpr Real kMoment = 0.1;

constexpr std::size_t kInputValuesPerWindow = 32768;
constexpr Real kFirstStep = 0.1;
constexpr Real kLargestStep = 50.0;
constexpr Real kStepGrowth = 1.2;
constexpr Real kStepShrinkage = 0.5;

}  // namespace

TPlainNetwork::TLayer::TLayer(TZRNeuralNetworkLayer& ALayer)
    : FanIn(static_cast<std::size_t>(ALayer.Items(0).Synapses().Count())),
      Axons(static_cast<std::size_t>(ALayer.Count())),
      Derivatives(Axons),
      Gradients(Axons) {
  for (Integer m = 0; m < ALayer.Count(); ++m) {
    TZRSynapses& synapses = ALayer.Items(m).Synapses();
    for (Integer j = 0; j < synapses.Count(); ++j) Weights.push_back(synapses.Items(j).Weight());
  }
  for (Integer m = 0; m < ALayer.Count(); ++m) Weights.push_back(ALayer.Items(m).Bias());
}

template <bool kTraining>
void TPlainNetwork::TLayer::Forward(const Real* AInputs) {
  // The sums have a loop of their own, where no call forces the running sum out of its register.
  for (std::size_t m = 0; m < Axons.size(); ++m) {
    Axons[m] = AddProducts(Biases(Weights)[m], Row(Weights, m), AInputs, FanIn);
  }
  for (std::size_t m = 0; m < Axons.size(); ++m) {
    const Real e = std::exp(-std::max(Axons[m], -300.0));
    Axons[m] = (1 - e) / (1 + e);
    if constexpr (kTraining) Derivatives[m] = 2 * e * (1 / (1 + e)) * (1 / (1 + e));
  }
}

void TPlainNetwork::TLayer::PassErrorsBack(TLayer& ABefore) {
  std::ranges::fill(ABefore.Gradients, 0.0);
  for (std::size_t m = 0; m < Axons.size(); ++m)
    AddScaled(ABefore.Gradients.data(), Row(Weights, m), Gradients[m], FanIn);
  for (std::size_t j = 0; j < FanIn; ++j) ABefore.Gradients[j] *= ABefore.Derivatives[j];
}

void TPlainNetwork::TLayer::StepWithMomentum(const Real* AInputs) {
  for (std::size_t m = 0; m < Axons.size(); ++m) {
    const Real gradient = Gradients[m];
    Real* weights = Row(Weights, m);
    Real* changes = Row(Changes, m);
    for (std::size_t j = 0; j < FanIn; ++j)
      weights[j] += changes[j] = kRate * AInputs[j] * gradient + kMoment * changes[j];
    Biases(Weights)[m] += Biases(Changes)[m] = kRate * gradient + kMoment * Biases(Changes)[m];
  }
}

void TPlainNetwork::TLayer::AddGradients(const Real* AInputs) {
  for (std::size_t m = 0; m < Axons.size(); ++m) {
    AddScaled(Row(Changes, m), AInputs, Gradients[m], FanIn);
    Biases(Changes)[m] += Gradients[m];
  }
}

void TPlainNetwork::TLayer::StepBySigns() {
  for (std::size_t i = 0; i < Weights.size(); ++i) {
    const int sign = (Changes[i] > 0) - (Changes[i] < 0);
    const int agreement = Signs[i] * sign;
    if (agreement > 0) StepSizes[i] = std::min(StepSizes[i] * kStepGrowth, kLargestStep);
    if (agreement < 0) StepSizes[i] *= kStepShrinkage;
    Signs[i] = agreement < 0 ? 0 : sign;
    Weights[i] += sign * StepSizes[i];
    Changes[i] = 0.0;
  }
}

TPlainNetwork::TPlainNetwork(TZRNeuralNetwork& ANetwork)
    : FInputs(kFeatures), FHidden(ANetwork.Layers().Items(0)), FOutput(ANetwork.Layers().Items(1)) {
  for (Integer j = 0; j < ANetwork.Inputs().Count(); ++j) {
    FSlopes.push_back(ANetwork.Inputs().Scales().Slope(j));
    FOffsets.push_back(ANetwork.Inputs().Scales().Offset(j));
  }
}

template <bool kTraining>
void TPlainNetwork::Forward(const Real* AInput) {
  for (std::size_t j = 0; j < kFeatures; ++j) FInputs[j] = AInput[j] * FSlopes[j] + FOffsets[j];
  FHidden.Forward<kTraining>(FInputs.data());
  FOutput.Forward<kTraining>(FHidden.Axons.data());
}

std::span<const Real> TPlainNetwork::Predict(const Real* AInput) {
  Forward<false>(AInput);
  return FOutput.Axons;
}

void TPlainNetwork::SetOutputGradients(std::size_t AClass, Real AShare) {
  for (std::size_t o = 0; o < kClasses; ++o) {
    FOutput.Gradients[o] = AShare * ((o == AClass ? kTarget : -kTarget) - FOutput.Axons[o]) * FOutput.Derivatives[o];
  }
}

void TPlainNetwork::Backprop(const TSamples& ASamples, Integer AEpochs) {
  for (TLayer* layer : {&FHidden, &FOutput}) layer->Changes.assign(layer->Weights.size(), 0.0);
  TSampleOrder order(ASamples.Count());
  for (Integer epoch = 0; epoch < AEpochs; ++epoch) {
    for (const std::size_t i : order.Shuffle()) {
      Forward<true>(ASamples.Row(i));
      SetOutputGradients(ASamples.Classes[i], 1.0);
      FOutput.StepWithMomentum(FHidden.Axons.data());
      FOutput.PassErrorsBack(FHidden);
      FHidden.StepWithMomentum(FInputs.data());
    }
  }
}

void TPlainNetwork::RProp(const TSamples& ASamples, Integer AEpochs) {
  for (TLayer* layer : {&FHidden, &FOutput}) {
    layer->Changes.assign(layer->Weights.size(), 0.0);
    layer->StepSizes.assign(layer->Weights.size(), kFirstStep);
    layer->Signs.assign(layer->Weights.size(), 0);
  }
  for (Integer epoch = 0; epoch < AEpochs; ++epoch) {
    for (std::size_t i = 0; i < ASamples.Count(); ++i) {
      Forward<true>(ASamples.Row(i));
      SetOutputGradients(ASamples.Classes[i], 1.0 / static_cast<Real>(ASamples.Count()));
      FOutput.AddGradients(FHidden.Axons.data());
      FOutput.PassErrorsBack(FHidden);
      FHidden.AddGradients(FInputs.data());
      const bool windowEnds = (i + 1) % (kInputValuesPerWindow / kFeatures) == 0 || i + 1 == ASamples.Count();
      if (!windowEnds) continue;
      FHidden.StepBySigns();
      FOutput.StepBySigns();
    }
  }
}

TReals TPlainNetwork::Parameters() const {
  TReals parameters = FHidden.Weights;
  parameters.insert(parameters.end(), FOutput.Weights.begin(), FOutput.Weights.end());
  return parameters;
}

}  // namespace zerith::bench
