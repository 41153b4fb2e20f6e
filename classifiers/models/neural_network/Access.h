#pragma once

#include "classifiers/models/neural_network/Network.h"

namespace zerith {

/// The one way in which a trainer reaches the protected parts of its network. Internal to the package.
class TZRNetworkAccess {
 public:
  explicit TZRNetworkAccess(TZRNeuralNetwork& ANetwork) : FNetwork(ANetwork) {}

  void AddTrain(TZRNeuralNetworkTrain& ATrain) const { FNetwork.AddTrain(ATrain); }
  void RemoveTrain(TZRNeuralNetworkTrain& ATrain) const { FNetwork.RemoveTrain(ATrain); }

  /// Sets the current size of one of the network's terminal layers for these vectors. With AutoSize it passes
  /// through each new largest size in turn, and the network draws weights for each. That loses weights and scales, so
  /// with AKeep a layer that has the right count already is left alone. There must be a vector.
  static void FitSize(TZRNeuralNetworkTerminalLayer& ALayer, const IDRRealBufferArray& AVectors, bool AKeep) {
    if (!ALayer.AutoSize()) return ALayer.SetCurrentSize(ALayer.Size());
    const auto longest = std::ranges::max(AVectors.Buffers(), {}, &IDRRealBuffer::Size);
    if (AKeep && std::cmp_equal(longest->Size(), ALayer.Count())) return;
    ALayer.FCurrentSize = 0;
    for (const auto& vector : AVectors) {
      ALayer.SetCurrentSize(std::max(ALayer.CurrentSize(), static_cast<Integer>(vector->Size())));
    }
  }

  void MakeOutputNeurons() const { FNetwork.MakeOutputNeurons(); }
  TZRShapeWatch Watch() const { return FNetwork.Watch(); }

  TZRScaleArrays& InputScales() const { return FNetwork.FInputs; }
  TZRScaleArrays& OutputScales() const { return FNetwork.FOutputs; }
  std::vector<Real>& InvSlopes() const { return FNetwork.FOutputs.FInvSlopes; }
  std::vector<Real>& InvOffsets() const { return FNetwork.FOutputs.FInvOffsets; }

  /// The axon value that output AIndex must have to deliver the target.
  Real TargetAxon(std::size_t AIndex, Real ATarget) const {
    return ATarget * InvSlopes()[AIndex] + InvOffsets()[AIndex];
  }

  std::size_t InputCount() const { return FNetwork.FInputs.FAxonArray.size(); }
  std::size_t OutputCount() const { return InvSlopes().size(); }
  std::size_t LayerCount() const { return static_cast<std::size_t>(FNetwork.FLayers.Count()); }
  TZRLayerArrays& Layer(std::size_t AIndex) const { return LayerAt(AIndex); }

  /// What the layer got in the last forward pass: the scaled inputs, or the axons of the layer before.
  std::span<const Real> InputsOf(std::size_t ALayer) const {
    return ALayer == 0 ? FNetwork.FInputs.FAxonArray : Layer(ALayer - 1).FAxonArray;
  }

  /// A forward pass for training, which leaves the axons and derivatives in the layers.
  void Forward(std::span<const Real> AFeatures, const TZRShapeWatch& AWatch) const {
    FNetwork.Forward(AFeatures, true, AWatch);
  }

  /// The forward pass of one layer, into arrays of the caller's.
  void Propagate(std::size_t ALayer, std::span<const Real> AInputs, std::span<Real> AAxons,
                 std::span<Real> ADerivatives, const TZRShapeWatch& AWatch) const {
    LayerAt(ALayer).Propagate(AInputs, AAxons, ADerivatives, AWatch);
  }

 private:
  TZRNeuralNetworkLayer& LayerAt(std::size_t AIndex) const {
    return FNetwork.FLayers.Items(static_cast<Integer>(AIndex));
  }

  TZRNeuralNetwork& FNetwork;
};

}  // namespace zerith
