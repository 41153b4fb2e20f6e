#pragma once

#include <span>

#include "classifiers/Export.h"
#include "classifiers/models/neural_network/Views.h"
#include "classifiers/models/neuron/Axon.h"
#include "platform/framework/Component.h"
#include "platform/framework/Event.h"

namespace zerith {

/// Notices that a network has been reshaped, reloaded or destroyed since the watch was made. Code that works on a
/// network's arrays checks one after every handler that it calls.
class TZRShapeWatch {
 public:
  explicit TZRShapeWatch(TLifetime AShape) : FShape(std::move(AShape)) {}

  /// Throws EInvalidOperation if it has.
  void Check() const {
    if (FShape.expired())
      throw EInvalidOperation("TZRNeuralNetwork: a handler reshaped or destroyed the network while it was at work");
  }

 private:
  TLifetime FShape;
};

/// One layer of neurons with its axon function. It belongs to a hidden layer or to the output layer.
class ZERITH_EXPORT TZRNeuralNetworkLayer : public TObject, protected TZRLayerArrays {
 public:
  Integer Count() const { return static_cast<Integer>(FAxonArray.size()); }
  Integer GetCount() const { return Count(); }

  /// The view of a neuron, the same one every time. Throws EListError for an index outside the layer.
  TZRNeuralNetworkNeuron& Items(Integer AIndex);
  const TZRNeuralNetworkNeuron& Items(Integer AIndex) const {
    return const_cast<TZRNeuralNetworkLayer&>(*this).Items(AIndex);
  }
  TZRNeuralNetworkNeuron& GetItem(Integer AIndex) { return Items(AIndex); }
  const TZRNeuralNetworkNeuron& GetItem(Integer AIndex) const { return Items(AIndex); }

  /// The axon function and its derivative at a weighted sum. For ntSigmoid and ntGaussian a sum below -300 counts as
  /// -300. For ntCustom they raise the axon events, with this layer as sender.
  Real AxonFunction(Real AValue);
  Real AxonDerivative(Real AValue);

 protected:
  friend class TZRNeuralNetwork;
  friend class TZRNetworkAccess;
  template <class TBase>
  friend class TZRAxonSettings;

  /// Computes every neuron's axon value for these inputs, and its derivative unless ADerivatives is empty.
  void Propagate(std::span<const Real> AInputs, std::span<Real> AAxons, std::span<Real> ADerivatives,
                 const TZRShapeWatch& AWatch);

  mutable TOnDemandList<TZRNeuralNetworkNeuron> FList;
  TZRNeuronType FNeuronType = ntSigmoid;
  TEventField<TZRAxonFunctionNotify> FOnAxonFunction;
  TEventField<TZRAxonDerivativeNotify> FOnAxonDerivative;

 private:
  void PropagateByHandlers(std::span<const Real> AInputs, std::span<Real> AAxons, std::span<Real> ADerivatives,
                           const TZRShapeWatch& AWatch);
};

/// A network's layers: the hidden ones in order, then the output neurons.
class TZRNeuronLayers : public TObject, public TReferenceList<TZRNeuralNetworkLayer> {
 protected:
  friend class TZRNeuralNetwork;
};

}  // namespace zerith
