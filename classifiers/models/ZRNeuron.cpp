#include "classifiers/models/ZRNeuron.h"

#include "classifiers/core/Registration.h"
#include "classifiers/models/neuron/AxonFormulas.h"
#include "platform/framework/Property.h"

namespace zerith {

TZRNeuronSynapse::TZRNeuronSynapse(TCollection& ACollection, TZRNeuron& AOwner)
    : TKMCollectionItem(ACollection, AOwner.Lock()),
      FOwner(AOwner),
      FInputPin(&AOwner, FLock, std::bind_front(&TZRNeuronSynapse::DoDataChange, this)) {}

void TZRNeuronSynapse::DoDataChange(TPFPin&, Real) { FOwner.Update(); }

const TPropertyTable& TZRNeuronSynapse::PublishedProperties() const {
  using T = TZRNeuronSynapse;
  static const TPropertyTable table =
      Publish<T>(TKMCollectionItem::PublishedProperties(), {ValueProperty("Weight", &T::Weight, &T::SetWeight)});
  return table;
}

std::unique_ptr<TCollectionItem> TZRNeuronSynapses::MakeItem() {
  // The constructor is out of make_unique's reach.
  return std::unique_ptr<TCollectionItem>(new TZRNeuronSynapse(*this, FOwner));
}

void TZRNeuronSynapses::Update() {
  if (this != &FOwner.FSynapses) return;  // a second collection is only something to assign from

  // The collection grows only at its end; after any other change the list is filled anew.
  TPFPinList& pins = FOwner.FInputPins;
  if (pins.Count() >= Count()) pins.Clear();
  while (pins.Count() < Count()) pins.Add(Items(pins.Count()).InputPin());
}

Real TZRNeuron::WeightedSum() const {
  Real sum = FBias;
  for (const TZRNeuronSynapse& synapse : FSynapses) sum += synapse.FInputPin.Value() * synapse.FWeight;
  return sum;
}

void TZRNeuron::Update() {
  const TLifetime lifetime = Lifetime();
  Real output = EvaluateAxon(FNeuronType, WeightedSum()).Value;
  if (FNeuronType == ntCustom) FOnAxonFunction(*this, output);
  if (!lifetime.expired()) FOutputPin.SetValue(output);
}

Real TZRNeuron::Derivative() {
  const Real sum = WeightedSum();
  Real derivative = EvaluateAxon(FNeuronType, sum).Derivative;
  if (FNeuronType == ntCustom) FOnAxonDerivative(*this, sum, derivative);
  return derivative;
}

const TPropertyTable& TZRNeuron::PublishedProperties() const {
  using T = TZRNeuron;
  static const TPropertyTable table =
      Publish<T>(TKMComponent::PublishedProperties(),
                 {ObjectProperty("Synapses", &T::Synapses), ValueProperty("Bias", &T::Bias, &T::SetBias),
                  ValueProperty("NeuronType", &T::NeuronType, &T::SetNeuronType, ntSigmoid),
                  EventProperty("OnAxonFunction", &T::OnAxonFunction, &T::SetOnAxonFunction),
                  EventProperty("OnAxonDerivative", &T::OnAxonDerivative, &T::SetOnAxonDerivative)});
  return table;
}

void ZRNeuron::RegisterPkg() { RegisterOnPalette<TZRNeuron>(); }

}  // namespace zerith
