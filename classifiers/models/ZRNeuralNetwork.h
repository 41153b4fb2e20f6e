#pragma once

// The multilayer network and its two trainers.

#include "classifiers/models/ZRNeuron.h"
#include "classifiers/models/neural_network/Backprop.h"
#include "classifiers/models/neural_network/Network.h"
#include "classifiers/models/neural_network/RProp.h"

namespace zerith::ZRNeuralNetwork {

/// Puts the network and its two trainers on the palette, which lets a form reader make them.
ZERITH_EXPORT void RegisterPkg();

}  // namespace zerith::ZRNeuralNetwork
