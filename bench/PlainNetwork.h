#pragma once

#include <span>

#include "bench/Data.h"
#include "classifiers/models/ZRNeuralNetwork.h"

namespace zerith::bench {

/// The targets that the networks learn: this for the sample's class, and its negative for the others. It is the end
/// of the sigmoid's range, so training scales no target.
inline constexpr Real kTarget = 0.95;

/// A network of two sigmoid layers in plain loops. It trains with the trainers' default settings.
class TPlainNetwork {
 public:
  /// Takes over the weights and the scales.
  explicit TPlainNetwork(TZRNeuralNetwork& ANetwork);

  std::span<const Real> Predict(const Real* AInput);
  void Backprop(const TSamples& ASamples, Integer AEpochs);
  void RProp(const TSamples& ASamples, Integer AEpochs);

  /// Every weight and bias.
  TReals Parameters() const;

 private:
  struct TLayer {
    explicit TLayer(TZRNeuralNetworkLayer& ALayer);

    Real* Row(TReals& AValues, std::size_t ANeuron) const { return &AValues[ANeuron * FanIn]; }
    Real* Biases(TReals& AValues) const { return Row(AValues, Axons.size()); }

    template <bool kTraining>
    void Forward(const Real* AInputs);
    void PassErrorsBack(TLayer& ABefore);
    void StepWithMomentum(const Real* AInputs);
    void AddGradients(const Real* AInputs);
    void StepBySigns();

    std::size_t FanIn;
    // Per neuron.
    TReals Axons, Derivatives, Gradients;
    // Per weight, row after row, then per bias. Changes are the last steps for Backprop, the gradient sums for RProp.
    TReals Weights, Changes, StepSizes;
    std::vector<int> Signs;
  };

  template <bool kTraining>
  void Forward(const Real* AInput);
  void SetOutputGradients(std::size_t AClass, Real AShare);

  TReals FSlopes, FOffsets, FInputs;
  TLayer FHidden, FOutput;
};

}  // namespace zerith::bench
