#include "classifiers/models/ZRNeuralNetwork.h"

#include "classifiers/core/Registration.h"

namespace zerith {

void ZRNeuralNetwork::RegisterPkg() {
  RegisterOnPalette<TZRNeuralNetwork, TZRNeuralNetworkBackpropTrain, TZRNeuralNetworkRPropTrain>();
}

}  // namespace zerith
