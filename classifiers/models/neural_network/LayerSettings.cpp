#include "classifiers/models/neural_network/LayerSettings.h"

#include "classifiers/models/neural_network/Network.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

template <class TBase>
TPropertyTable WithAxonProperties(const TPropertyTable& AInherited) {
  using T = TZRAxonSettings<TBase>;
  return Publish<T>(AInherited, {ValueProperty("NeuronType", &T::NeuronType, &T::SetNeuronType, ntSigmoid),
                                 EventProperty("OnAxonFunction", &T::OnAxonFunction, &T::SetOnAxonFunction),
                                 EventProperty("OnAxonDerivative", &T::OnAxonDerivative, &T::SetOnAxonDerivative)});
}

}  // namespace

TZRHiddenNeuronLayer::TZRHiddenNeuronLayer(TCollection& ACollection, TZRNeuralNetwork& AOwner)
    : TZRAxonSettings(ACollection, AOwner.Lock()), FOwner(AOwner) {}

void TZRHiddenNeuronLayer::NotifyProp() { FOwner.DoChange(*this); }

const TPropertyTable& TZRHiddenNeuronLayer::PublishedProperties() const {
  using T = TZRHiddenNeuronLayer;
  static const TPropertyTable count =
      Publish<T>(TKMCollectionItem::PublishedProperties(),
                 {ValueProperty("CountNeurons", &T::CountNeurons, &T::SetCountNeurons, kDefaultCountNeurons)});
  static const TPropertyTable table = Publish<T>(WithAxonProperties<TKMCollectionItem>(count), {});
  return table;
}

std::unique_ptr<TCollectionItem> TZRHiddenNeuronLayers::MakeItem() {
  // The constructor is out of make_unique's reach.
  return std::unique_ptr<TCollectionItem>(new TZRHiddenNeuronLayer(*this, FOwner));
}

void TZRHiddenNeuronLayers::Update() { FOwner.DoChange(*this); }

void TZRNeuralNetworkOutputLayer::NotifyProp() {
  FHasNeurons = true;
  TZRAxonSettings::NotifyProp();
}

std::pair<Real, Real> TZRNeuralNetworkOutputLayer::Range() {
  if (NeuronType() == ntSigmoid) return {-0.95, 0.95};
  if (NeuronType() == ntGaussian) return {0.05, 1.0};
  std::pair range(0.0, 0.0);
  if (NeuronType() == ntCustom) FOnRange(FOwnerProperty ? *FOwnerProperty : *this, range.first, range.second);
  return range;
}

const TPropertyTable& TZRNeuralNetworkOutputLayer::PublishedProperties() const {
  using T = TZRNeuralNetworkOutputLayer;
  using TBase = TZRNeuralNetworkTerminalLayer;
  static const TPropertyTable table = Publish<T>(WithAxonProperties<TBase>(TBase::PublishedProperties()),
                                                 {EventProperty("OnRange", &T::OnRange, &T::SetOnRange)});
  return table;
}

}  // namespace zerith
