#pragma once

#include "classifiers/Export.h"
#include "classifiers/models/neuron/Axon.h"
#include "platform/dravenor/Collection.h"
#include "platform/dravenor/Component.h"
#include "platform/tethra/PinList.h"
#include "platform/tethra/ValuePins.h"

namespace zerith {

class TZRNeuron;

/// One weighted input of a neuron, made by its collection's Add. Its pin comes and goes with it.
class ZERITH_EXPORT TZRNeuronSynapse : public TKMCollectionItem {
 public:
  /// 0.0 at first.
  Real Weight() const { return FWeight; }
  void SetWeight(Real AValue) { FLock->SetValue(FWeight, AValue, *this); }

  /// Every value that arrives makes the neuron compute and send its output.
  TPFRealSinkPin& InputPin() { return FInputPin; }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  friend class TZRNeuron;

  void DoDataChange(TPFPin& ASender, Real AValue);

  TZRNeuron& FOwner;
  TPFRealSinkPin FInputPin;
  Real FWeight = 0.0;

 private:
  friend class TZRNeuronSynapses;

  TZRNeuronSynapse(TCollection& ACollection, TZRNeuron& AOwner);
};

/// The synapses of a neuron. Assigning it copies the count and the weights; the pins that stay keep their links.
class ZERITH_EXPORT TZRNeuronSynapses : public TKMCollection<TZRNeuronSynapse> {
 public:
  explicit TZRNeuronSynapses(TZRNeuron& AOwner) : FOwner(AOwner) {}

 protected:
  std::unique_ptr<TCollectionItem> MakeItem() override;
  void Update() override;

  TZRNeuron& FOwner;
};

/// One neuron, wired by pins: it sends the axon value of its bias plus the weighted sum of the values that its
/// synapses last received.
///
/// It computes only when a value arrives, so a changed setting shows with the next one. It has no trained state.
/// Calls and deliveries to one instance must not overlap.
class ZERITH_EXPORT TZRNeuron : public TKMComponent {
 public:
  explicit TZRNeuron(TComponent* AOwner = nullptr) : TKMComponent(AOwner) {}

  TZRNeuronSynapses& Synapses() { return FSynapses; }
  const TZRNeuronSynapses& Synapses() const { return FSynapses; }
  void SetSynapses(const TZRNeuronSynapses& AValue) { FSynapses.Assign(AValue); }

  /// 0.0 at first.
  Real Bias() const { return FBias; }
  void SetBias(Real AValue) { FLock->SetValue(FBias, AValue, *this); }

  /// ntSigmoid at first.
  TZRNeuronType NeuronType() const { return FNeuronType; }
  void SetNeuronType(TZRNeuronType AValue) { FLock->SetValue(FNeuronType, AValue, *this); }

  /// Raised, with the neuron as sender, while NeuronType is ntCustom.
  TZRAxonFunctionNotify OnAxonFunction() const { return FOnAxonFunction.Get(); }
  void SetOnAxonFunction(TZRAxonFunctionNotify AValue) { FLock->SetEvent(FOnAxonFunction, std::move(AValue)); }
  TZRAxonDerivativeNotify OnAxonDerivative() const { return FOnAxonDerivative.Get(); }
  void SetOnAxonDerivative(TZRAxonDerivativeNotify AValue) { FLock->SetEvent(FOnAxonDerivative, std::move(AValue)); }

  /// The synapses' pins, always in the order of the synapses.
  TPFPinList& InputPins() { return FInputPins; }
  TPFRealSourcePin& OutputPin() { return FOutputPin; }

  /// The axon function's derivative at the present weighted sum. Sends nothing.
  Real Derivative();
  Real GetDerivative() { return Derivative(); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  friend class TZRNeuronSynapse;
  friend class TZRNeuronSynapses;

  void Update();

  TPFPinList FInputPins;
  TPFRealSourcePin FOutputPin{this, FLock};
  Real FBias = 0.0;
  TZRNeuronSynapses FSynapses{*this};
  TZRNeuronType FNeuronType = ntSigmoid;
  TEventField<TZRAxonFunctionNotify> FOnAxonFunction;
  TEventField<TZRAxonDerivativeNotify> FOnAxonDerivative;

 private:
  Real WeightedSum() const;
};

namespace ZRNeuron {

/// Puts the neuron on the palette, which lets a form reader make it.
ZERITH_EXPORT void RegisterPkg();

}  // namespace ZRNeuron
}  // namespace zerith
