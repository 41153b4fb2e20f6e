#include "classifiers/models/neural_network/Backprop.h"

#include "classifiers/core/Kernels.h"
#include "classifiers/core/SampleOrder.h"
#include "classifiers/models/neural_network/Run.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

/// The changes last made to each neuron of a layer.
struct TZRTrainBackpropNeuronData {
  kernels::TMatrix DeltaWeights;
  std::vector<Real> DeltaBias;
};

class TBackpropRun final : public TZRTrainingRun {
 public:
  TBackpropRun(TZRNeuralNetworkBackpropTrain& ATrainer, const IDRRealBufferArray& AFeatures,
               const IDRRealBufferArray& ATargets, const IDRRealBuffer& AWeights)
      : TZRTrainingRun(ATrainer, AFeatures, ATargets, AWeights),
        FSettings(ATrainer.Weights()),
        FOrder(FSamples.size()) {
    for (std::size_t l = 0; l < FNetwork.LayerCount(); ++l) {
      const std::size_t count = FNetwork.Layer(l).FBias.size();
      const std::vector<Real> row(FNetwork.InputsOf(l).size());
      FNeurons.push_back({kernels::TMatrix(count, row), std::vector<Real>(count)});
      FErrors.emplace_back(count);
    }
  }

 private:
  Real RunEpoch() override {
    const std::size_t last = FNetwork.LayerCount() - 1;
    Real squaredError = 0.0;
    for (const std::size_t k : FOrder.Shuffle()) {
      const TSample& sample = FSamples[k];
      FNetwork.Forward(sample.Features, FGuard.Watch());
      FGuard.Check();
      squaredError += OutputErrors(sample, FNetwork.Layer(last).FAxonArray, sample.Weight, FErrors[last]);
      for (std::size_t l = last + 1; l-- > 0;) StepLayer(l);
    }
    return squaredError;
  }

  void StepLayer(std::size_t ALayer) {
    TZRLayerArrays& layer = FNetwork.Layer(ALayer);
    const auto inputs = FNetwork.InputsOf(ALayer);
    const Real scale = FSettings.Scale();
    const Real moment = FSettings.Moment();
    std::vector<Real>& gradients = FErrors[ALayer];
    auto& [deltaWeights, deltaBias] = FNeurons[ALayer];
    for (std::size_t m = 0; m < gradients.size(); ++m) {
      gradients[m] *= layer.FDerivativeArray[m];
      deltaBias[m] = scale * gradients[m] + moment * deltaBias[m];
      layer.FBias[m] += deltaBias[m];
    }
    kernels::Best().StepWithMomentum(layer.FSynapseWArray, deltaWeights, inputs, scale, gradients, moment);
    // Through the weights as just changed, not those of the forward pass.
    if (ALayer > 0) PassErrorsBack(ALayer, gradients, FErrors[ALayer - 1]);
  }

  const TZRNeuralNetworkTrainingWeights& FSettings;
  TSampleOrder FOrder;
  std::vector<TZRTrainBackpropNeuronData> FNeurons;
  /// Per layer and neuron, the error signal for the present sample, until StepLayer turns it into the gradient.
  std::vector<std::vector<Real>> FErrors;
};

}  // namespace

void TZRNeuralNetworkTrainingWeights::StoreShare(Real& AField, Real AValue) {
  FLock->SetValueInRange(AField, AValue == 0.0 ? 1e-7 : AValue, 0.0, 1.0, *this);
}

const TPropertyTable& TZRNeuralNetworkTrainingWeights::PublishedProperties() const {
  using T = TZRNeuralNetworkTrainingWeights;
  static const TPropertyTable table =
      Publish<T>(TZRNeuralNetworkTrainingBasicWeights::PublishedProperties(),
                 {ValueProperty("Moment", &T::Moment, &T::SetMoment), ValueProperty("Scale", &T::Scale, &T::SetScale)});
  return table;
}

Integer TZRNeuralNetworkBackpropTrain::IntTrain(const Ref<IDRRealBufferArray>& ATraingFeatures,
                                                const Ref<IDRRealBufferArray>& AResposes,
                                                const Ref<IDRRealBuffer>& AWeights) {
  if (!FNeuralNetwork) return 0;
  PrepareTrain(ATraingFeatures, AResposes, AWeights);
  return TBackpropRun(*this, *ATraingFeatures, *AResposes, *AWeights).Run();
}

const TPropertyTable& TZRNeuralNetworkBackpropTrain::PublishedProperties() const {
  using T = TZRNeuralNetworkBackpropTrain;
  static const TPropertyTable table =
      Publish<T>(TZRNeuralNetworkTrain::PublishedProperties(), {ObjectProperty("Weights", &T::Weights)});
  return table;
}

}  // namespace zerith
