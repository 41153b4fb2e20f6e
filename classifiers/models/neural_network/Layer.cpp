#include "classifiers/models/neural_network/Layer.h"

#include "classifiers/core/Kernels.h"
#include "classifiers/models/neuron/AxonFormulas.h"

namespace zerith {
namespace {

constexpr Real kLowestSum = -300.0;

TAxonPoint EvaluateLimited(TZRNeuronType AType, Real ASum) {
  const bool limited = AType == ntSigmoid || AType == ntGaussian;
  return EvaluateAxon(AType, limited ? std::max(ASum, kLowestSum) : ASum);
}

}  // namespace

TZRNeuralNetworkNeuron& TZRNeuralNetworkLayer::Items(Integer AIndex) {
  return FList.Get(CheckedIndex(AIndex, FBias.size()), static_cast<TZRLayerArrays&>(*this), AIndex);
}

Real TZRNeuralNetworkLayer::AxonFunction(Real AValue) {
  Real value = EvaluateLimited(FNeuronType, AValue).Value;
  if (FNeuronType == ntCustom) FOnAxonFunction(*this, value);
  return value;
}

Real TZRNeuralNetworkLayer::AxonDerivative(Real AValue) {
  Real derivative = EvaluateLimited(FNeuronType, AValue).Derivative;
  if (FNeuronType == ntCustom) FOnAxonDerivative(*this, AValue, derivative);
  return derivative;
}

void TZRNeuralNetworkLayer::Propagate(std::span<const Real> AInputs, std::span<Real> AAxons,
                                      std::span<Real> ADerivatives, const TZRShapeWatch& AWatch) {
  const TZRNeuronType type = FNeuronType;
  if (type == ntCustom) return PropagateByHandlers(AInputs, AAxons, ADerivatives, AWatch);

  std::ranges::copy(FBias, AAxons.begin());  // each sum stays there until its axon value replaces it
  kernels::AddRowSums(
      kernels::tmProduct, [this](std::size_t ANeuron) { return kernels::TRow(FSynapseWArray[ANeuron]); }, AInputs,
      AAxons);
  if (ADerivatives.empty()) {
    for (Real& axon : AAxons) axon = EvaluateLimited(type, axon).Value;
    return;
  }
  for (std::size_t j = 0; j < AAxons.size(); ++j) {
    const TAxonPoint point = EvaluateLimited(type, AAxons[j]);
    AAxons[j] = point.Value;
    ADerivatives[j] = point.Derivative;
  }
}

// Neuron by neuron, since a handler may look at the axons or change the neurons that follow.
void TZRNeuralNetworkLayer::PropagateByHandlers(std::span<const Real> AInputs, std::span<Real> AAxons,
                                                std::span<Real> ADerivatives, const TZRShapeWatch& AWatch) {
  const auto checked = [&AWatch](Real AHandlersAnswer) {
    AWatch.Check();
    return AHandlersAnswer;
  };
  for (std::size_t j = 0; j < AAxons.size(); ++j) {
    const Real sum = kernels::RowSum(kernels::tmProduct, FSynapseWArray[j], AInputs, FBias[j]);
    AAxons[j] = checked(AxonFunction(sum));
    if (!ADerivatives.empty()) ADerivatives[j] = checked(AxonDerivative(sum));
  }
}

}  // namespace zerith
