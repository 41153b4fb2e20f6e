#pragma once

#include <cmath>

#include "classifiers/models/neuron/Axon.h"

namespace zerith {

struct TAxonPoint {
  Real Value;
  Real Derivative;
};

/// An axon function and its derivative at one sum, from a single exponential. For ntCustom these are the values that
/// the handlers start from.
inline TAxonPoint EvaluateAxon(TZRNeuronType AType, Real ASum) {
  if (AType == ntSigmoid) {
    const Real e = std::exp(-ASum);
    if (std::isinf(2 * e)) return {-1.0, 0.0};
    const Real a = 1 / (1 + e);
    return {(1 - e) / (1 + e), 2 * e * a * a};
  }
  if (AType == ntGaussian) {
    const Real value = std::exp(-(ASum * ASum));
    return {value, std::isinf(2 * ASum) ? 0.0 : value * (-2 * ASum)};
  }
  return {ASum, 1.0};
}

}  // namespace zerith
