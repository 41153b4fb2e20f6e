#pragma once

#include "classifiers/models/neural_network/Arrays.h"
#include "platform/framework/List.h"
#include "platform/framework/Object.h"

// A view holds only a position: every read and write goes straight to the network's arrays and notifies nobody. It
// lives as long as its layer. While its position lies outside the arrays, as after a layer has shrunk, using it throws
// EListError.

namespace zerith {

/// The base of the views of one neuron.
class TZRNeuronElement : public TObject {
 public:
  TZRNeuronElement(TZRLayerArrays& ALayer, Integer ANeuron) : FLayer(ALayer), FNeuron(ANeuron) {}

 protected:
  std::size_t NeuronIndex() const { return CheckedIndex(FNeuron, FLayer.FBias.size()); }
  std::vector<Real>& Row() const { return FLayer.FSynapseWArray[NeuronIndex()]; }

  TZRLayerArrays& FLayer;
  Integer FNeuron;
};

class TZRAxon : public TZRNeuronElement {
 public:
  using TZRNeuronElement::TZRNeuronElement;

  /// The neuron's output in the last forward pass. After Predict an output neuron shows it in the units of the data.
  Real Value() const { return FLayer.FAxonArray[NeuronIndex()]; }
  Real GetValue() const { return Value(); }
};

class TZRSynapse : public TZRNeuronElement {
 public:
  TZRSynapse(TZRLayerArrays& ALayer, Integer ANeuron, Integer AIndex)
      : TZRNeuronElement(ALayer, ANeuron), FIndex(AIndex) {}

  Real Weight() const { return Entry(); }
  Real GetWeight() const { return Weight(); }
  void SetWeight(Real AValue) { Entry() = AValue; }

 protected:
  Real& Entry() const { return Row()[CheckedIndex(FIndex, Row().size())]; }

  Integer FIndex;
};

/// The incoming weights of a neuron, in the order of the layer before.
class TZRSynapses : public TZRNeuronElement {
 public:
  using TZRNeuronElement::TZRNeuronElement;

  Integer Count() const { return static_cast<Integer>(Row().size()); }
  Integer GetCount() const { return Count(); }

  TZRSynapse& Items(Integer AIndex) { return View(AIndex); }
  const TZRSynapse& Items(Integer AIndex) const { return View(AIndex); }
  TZRSynapse& GetItem(Integer AIndex) { return Items(AIndex); }
  const TZRSynapse& GetItem(Integer AIndex) const { return Items(AIndex); }

 protected:
  TZRSynapse& View(Integer AIndex) const {
    return FList.Get(CheckedIndex(AIndex, Row().size()), FLayer, FNeuron, AIndex);
  }

  mutable TOnDemandList<TZRSynapse> FList;
};

class TZRNeuralNetworkNeuron : public TZRNeuronElement {
 public:
  using TZRNeuronElement::TZRNeuronElement;

  Real Bias() const { return FLayer.FBias[NeuronIndex()]; }
  Real GetBias() const { return Bias(); }
  void SetBias(Real AValue) { FLayer.FBias[NeuronIndex()] = AValue; }

  TZRAxon& Axon() { return FAxon; }
  const TZRAxon& Axon() const { return FAxon; }
  TZRAxon& GetQH_Axon() { return Axon(); }

  TZRSynapses& Synapses() { return FSynapses; }
  const TZRSynapses& Synapses() const { return FSynapses; }
  TZRSynapses& GetQH_Synapses() { return Synapses(); }

 protected:
  TZRAxon FAxon{FLayer, FNeuron};
  TZRSynapses FSynapses{FLayer, FNeuron};
};

/// The maps value * slope + offset of a terminal layer: from a feature to an input, or from an axon to an output.
class TZRNeuralNetworkScales : public TObject {
 public:
  explicit TZRNeuralNetworkScales(TZRScaleArrays& ALayer) : FLayer(ALayer) {}

  Real Slope(Integer AIndex) const { return FLayer.FSlopes[Checked(AIndex)]; }
  Real GetSlope(Integer AIndex) const { return Slope(AIndex); }
  void SetSlope(Integer AIndex, Real AValue) { FLayer.FSlopes[Checked(AIndex)] = AValue; }

  Real Offset(Integer AIndex) const { return FLayer.FOffsets[Checked(AIndex)]; }
  Real GetOffset(Integer AIndex) const { return Offset(AIndex); }
  void SetOffset(Integer AIndex, Real AValue) { FLayer.FOffsets[Checked(AIndex)] = AValue; }

 protected:
  std::size_t Checked(Integer AIndex) const { return CheckedIndex(AIndex, FLayer.FSlopes.size()); }

  TZRScaleArrays& FLayer;
};

}  // namespace zerith
