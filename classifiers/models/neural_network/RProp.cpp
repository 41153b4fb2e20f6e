#include "classifiers/models/neural_network/RProp.h"

#include "classifiers/core/Kernels.h"
#include "classifiers/models/neural_network/Run.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

using kernels::TMatrix;

constexpr std::size_t kInputValuesPerWindow = 32768;

int RealSign(Real AValue) { return (AValue > 0) - (AValue < 0); }

/// What one weight or bias remembers from step to step.
struct TStepMemory {
  Real DVal;
  int PrevSign = 0;

  /// Moves the value by the gradient sum's sign, and clears the sum.
  void Step(Real& AValue, Real& AGradientSum, const TZRNeuralNetworkTrainingDeltaWeights& ASettings) {
    const int sign = RealSign(std::exchange(AGradientSum, 0.0));
    const int agreement = PrevSign * sign;
    if (agreement > 0) DVal = std::min(DVal * ASettings.Plus(), ASettings.Max());
    if (agreement < 0) DVal = std::max(DVal * ASettings.Minus(), ASettings.Min());
    PrevSign = agreement < 0 ? 0 : sign;
    AValue += sign * DVal;
  }
};

/// The run's data for one layer.
struct TZRTrainRPropLayerData {
  TZRTrainRPropLayerData(std::size_t ANeurons, std::size_t AFanIn, std::size_t AWindow, Real AInitial)
      : DeltaWeights(ANeurons, std::vector<Real>(AFanIn)),
        DeltaBias(ANeurons),
        WeightSteps(ANeurons, std::vector(AFanIn, TStepMemory{AInitial})),
        BiasSteps(ANeurons, TStepMemory{AInitial}),
        Axons(AWindow, std::vector<Real>(ANeurons)),
        ScaledDeriv(Axons),
        Errors(Axons) {}

  // Per neuron: the gradient sums since the last step, and the steps' memories.
  TMatrix DeltaWeights;
  std::vector<Real> DeltaBias;
  std::vector<std::vector<TStepMemory>> WeightSteps;
  std::vector<TStepMemory> BiasSteps;

  // Per sample of the window, then per neuron. The backward pass turns the error signals into gradients.
  TMatrix Axons;
  TMatrix ScaledDeriv;
  TMatrix Errors;
};

class TRPropRun final : public TZRTrainingRun {
 public:
  TRPropRun(TZRNeuralNetworkRPropTrain& ATrainer, const IDRRealBufferArray& AFeatures,
            const IDRRealBufferArray& ATargets, const IDRRealBuffer& AWeights)
      : TZRTrainingRun(ATrainer, AFeatures, ATargets, AWeights),
        FSettings(ATrainer.Weights()),
        FWindowSize(std::clamp<std::size_t>(kInputValuesPerWindow / FNetwork.InputCount(), 1, FSamples.size())),
        FInputs(FWindowSize, std::vector<Real>(FNetwork.InputCount())) {
    for (const TSample& sample : FSamples) FTotalWeight += sample.Weight;
    for (std::size_t l = 0; l < FNetwork.LayerCount(); ++l) {
      FLayers.emplace_back(FNetwork.Layer(l).FBias.size(), FNetwork.InputsOf(l).size(), FWindowSize,
                           FSettings.Initial());
    }
  }

 private:
  Real RunEpoch() override {
    Real squaredError = 0.0;
    for (std::size_t first = 0; first < FSamples.size(); first += FWindowSize) {
      const auto window = std::span(FSamples).subspan(first, std::min(FWindowSize, FSamples.size() - first));
      Forward(window);
      for (std::size_t k = 0; k < window.size(); ++k) {
        const Real share = FTotalWeight > 0 ? window[k].Weight / FTotalWeight : 0.0;
        squaredError += OutputErrors(window[k], FLayers.back().Axons[k], share, FLayers.back().Errors[k]);
      }
      for (std::size_t l = FLayers.size(); l-- > 0;) Backward(l, window.size());
      for (std::size_t l = 0; l < FLayers.size(); ++l) Step(l);
    }
    return squaredError;
  }

  const TMatrix& InputsOf(std::size_t ALayer) const { return ALayer == 0 ? FInputs : FLayers[ALayer - 1].Axons; }

  void Forward(std::span<const TSample> AWindow) {
    for (std::size_t k = 0; k < AWindow.size(); ++k) {
      for (std::size_t j = 0; j < FInputs[k].size(); ++j)
        FInputs[k][j] = FNetwork.InputScales().Scale(j, AWindow[k].Features[j]);
    }
    for (std::size_t l = 0; l < FLayers.size(); ++l) {
      for (std::size_t k = 0; k < AWindow.size(); ++k) {
        FNetwork.Propagate(l, InputsOf(l)[k], FLayers[l].Axons[k], FLayers[l].ScaledDeriv[k], FGuard.Watch());
      }
    }
    FGuard.Check();
  }

  void Backward(std::size_t ALayer, std::size_t ASamples) {
    TZRTrainRPropLayerData& layer = FLayers[ALayer];
    std::vector<kernels::TRow> gradients;
    std::vector<kernels::TRow> inputs;
    for (std::size_t k = 0; k < ASamples; ++k) {
      std::vector<Real>& gradient = layer.Errors[k];
      for (std::size_t m = 0; m < gradient.size(); ++m) {
        gradient[m] *= layer.ScaledDeriv[k][m];
        layer.DeltaBias[m] += gradient[m];
      }
      if (ALayer > 0) PassErrorsBack(ALayer, gradient, FLayers[ALayer - 1].Errors[k]);
      gradients.emplace_back(gradient);
      inputs.emplace_back(InputsOf(ALayer)[k]);
    }
    kernels::AddOuterProducts(layer.DeltaWeights, gradients, inputs, kernels::mpWhole);
  }

  void Step(std::size_t ALayer) {
    TZRLayerArrays& arrays = FNetwork.Layer(ALayer);
    TZRTrainRPropLayerData& layer = FLayers[ALayer];
    for (std::size_t m = 0; m < arrays.FBias.size(); ++m) {
      for (std::size_t j = 0; j < layer.DeltaWeights[m].size(); ++j) {
        layer.WeightSteps[m][j].Step(arrays.FSynapseWArray[m][j], layer.DeltaWeights[m][j], FSettings);
      }
      layer.BiasSteps[m].Step(arrays.FBias[m], layer.DeltaBias[m], FSettings);
    }
  }

  const TZRNeuralNetworkTrainingDeltaWeights& FSettings;
  const std::size_t FWindowSize;
  Real FTotalWeight = 0.0;
  /// The scaled inputs of each sample of the window.
  TMatrix FInputs;
  std::vector<TZRTrainRPropLayerData> FLayers;
};

}  // namespace

const TPropertyTable& TZRNeuralNetworkTrainingDeltaWeights::PublishedProperties() const {
  using T = TZRNeuralNetworkTrainingDeltaWeights;
  static const TPropertyTable table =
      Publish<T>(TZRNeuralNetworkTrainingBasicWeights::PublishedProperties(),
                 {ValueProperty("Initial", &T::Initial, &T::SetInitial), ValueProperty("Plus", &T::Plus, &T::SetPlus),
                  ValueProperty("Minus", &T::Minus, &T::SetMinus), ValueProperty("Min", &T::Min, &T::SetMin),
                  ValueProperty("Max", &T::Max, &T::SetMax)});
  return table;
}

Integer TZRNeuralNetworkRPropTrain::IntTrain(const Ref<IDRRealBufferArray>& ATraingFeatures,
                                             const Ref<IDRRealBufferArray>& AResposes,
                                             const Ref<IDRRealBuffer>& AWeights) {
  if (!FNeuralNetwork) return 0;
  PrepareTrain(ATraingFeatures, AResposes, AWeights);
  return TRPropRun(*this, *ATraingFeatures, *AResposes, *AWeights).Run();
}

const TPropertyTable& TZRNeuralNetworkRPropTrain::PublishedProperties() const {
  using T = TZRNeuralNetworkRPropTrain;
  static const TPropertyTable table =
      Publish<T>(TZRNeuralNetworkTrain::PublishedProperties(), {ObjectProperty("Weights", &T::Weights)});
  return table;
}

}  // namespace zerith
