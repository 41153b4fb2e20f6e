#pragma once

#include "classifiers/core/ZRBasicClassifier.h"
#include "classifiers/models/neural_network/Layer.h"
#include "platform/dravenor/Collection.h"

// The settings that give a network its shape. Every change reaches the network at once, which gives new random weights
// to each neuron whose number of inputs has changed and leaves the others alone.

namespace zerith {

class TZRNeuralNetwork;

/// Adds a layer of neurons, and the settings of its axon function, to the setting class TBase.
template <class TBase>
class ZERITH_EXPORT TZRAxonSettings : public TBase {
 public:
  using TBase::TBase;

  /// ntSigmoid at first.
  TZRNeuronType NeuronType() const { return FNeuronLayer.FNeuronType; }
  TZRNeuronType GetNeuronType() const { return NeuronType(); }
  void SetNeuronType(TZRNeuronType AValue) { this->FLock->SetValue(FNeuronLayer.FNeuronType, AValue, *this); }

  /// Raised, with the TZRNeuralNetworkLayer as sender, while NeuronType is ntCustom.
  TZRAxonFunctionNotify OnAxonFunction() const { return FNeuronLayer.FOnAxonFunction.Get(); }
  TZRAxonFunctionNotify GetOnAxonFunction() const { return OnAxonFunction(); }
  void SetOnAxonFunction(TZRAxonFunctionNotify AValue) { SetEvent(FNeuronLayer.FOnAxonFunction, std::move(AValue)); }

  TZRAxonDerivativeNotify OnAxonDerivative() const { return FNeuronLayer.FOnAxonDerivative.Get(); }
  TZRAxonDerivativeNotify GetOnAxonDerivative() const { return OnAxonDerivative(); }
  void SetOnAxonDerivative(TZRAxonDerivativeNotify AValue) {
    SetEvent(FNeuronLayer.FOnAxonDerivative, std::move(AValue));
  }

 protected:
  friend class TZRNeuralNetwork;

  TZRNeuralNetworkLayer FNeuronLayer;

 private:
  template <class THandler>
  void SetEvent(TEventField<THandler>& AField, THandler AHandler) {
    const auto guard = this->FLock->Guard();
    AField.Set(std::move(AHandler));
    this->NotifyProp();
  }
};

/// One hidden layer, made by its collection's Add.
class ZERITH_EXPORT TZRHiddenNeuronLayer : public TZRAxonSettings<TKMCollectionItem> {
 public:
  /// 5 at first, and never below 1.
  Integer CountNeurons() const { return FCountNeurons; }
  void SetCountNeurons(Integer AValue) { FLock->SetValueAtLeast(FCountNeurons, AValue, 1, *this); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  static constexpr Integer kDefaultCountNeurons = 5;

  void NotifyProp() override;

  TZRNeuralNetwork& FOwner;
  Integer FCountNeurons = kDefaultCountNeurons;

 private:
  friend class TZRHiddenNeuronLayers;

  TZRHiddenNeuronLayer(TCollection& ACollection, TZRNeuralNetwork& AOwner);
};

/// The hidden layers, from the inputs toward the outputs.
class ZERITH_EXPORT TZRHiddenNeuronLayers : public TKMCollection<TZRHiddenNeuronLayer> {
 public:
  explicit TZRHiddenNeuronLayers(TZRNeuralNetwork& AOwner) : FOwner(AOwner) {}

 protected:
  std::unique_ptr<TCollectionItem> MakeItem() override;
  void Update() override;

  TZRNeuralNetwork& FOwner;
};

/// A network's inputs or outputs: their number, and a linear map for each.
class ZERITH_EXPORT TZRNeuralNetworkTerminalLayer : public TZRBasicClassifierTerminalLayer, protected TZRScaleArrays {
 public:
  using TZRBasicClassifierTerminalLayer::TZRBasicClassifierTerminalLayer;

  /// Training sets the maps; until then they are all 0.0.
  TZRNeuralNetworkScales& Scales() { return FScales; }
  const TZRNeuralNetworkScales& Scales() const { return FScales; }
  TZRNeuralNetworkScales& GetQH_Scales() { return Scales(); }

 protected:
  friend class TZRNeuralNetwork;
  friend class TZRNetworkAccess;

  TZRNeuralNetworkScales FScales{*this};
};

class ZERITH_EXPORT TZRNeuralNetworkInputLayer : public TZRNeuralNetworkTerminalLayer {
 public:
  using TZRNeuralNetworkTerminalLayer::TZRNeuralNetworkTerminalLayer;

 protected:
  friend class TZRNeuralNetwork;
  friend class TZRNetworkAccess;

  /// What the first layer was last given.
  std::vector<Real> FAxonArray;
};

class ZERITH_EXPORT TZRNeuralNetworkOutputLayer : public TZRAxonSettings<TZRNeuralNetworkTerminalLayer> {
 public:
  using TZRAxonSettings::TZRAxonSettings;

  /// Raised, with the network as sender, by each of the two queries below while NeuronType is ntCustom.
  TZRAxonRangeNotify OnRange() const { return FOnRange.Get(); }
  void SetOnRange(TZRAxonRangeNotify AValue) { FOnRange.Set(std::move(AValue)); }

  /// The range of axon values that training maps its targets onto: -0.95 to 0.95 for ntSigmoid, 0.05 to 1.0 for
  /// ntGaussian, and otherwise 0.0 to 0.0, which means no range, unless OnRange says more.
  Real GetMinValue() { return Range().first; }
  Real GetMaxValue() { return Range().second; }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  friend class TZRNeuralNetwork;
  friend class TZRNetworkAccess;

  void NotifyProp() override;

  TEventField<TZRAxonRangeNotify> FOnRange;
  /// The maps from a target to an axon value. Trainers set them, and they are not stored.
  std::vector<Real> FInvSlopes;
  std::vector<Real> FInvOffsets;
  /// The output neurons are made only once this layer changes or is needed, which fixes when their weights are drawn.
  bool FHasNeurons = false;

 private:
  std::pair<Real, Real> Range();
};

}  // namespace zerith
