#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/framework/Object.h"

namespace zerith {

/// The function that turns a neuron's weighted sum x into its output, the axon value.
enum TZRNeuronType : std::uint8_t {
  ntSigmoid,   ///< (1 - e^-x) / (1 + e^-x), from -1 to 1
  ntGaussian,  ///< e^(-x * x)
  ntIdentity,  ///< x
  ntCustom,    ///< What the axon events make of x; without handlers, x.
};

constexpr std::array<std::string_view, 4> MemberNames(TZRNeuronType) {
  return {"ntSigmoid", "ntGaussian", "ntIdentity", "ntCustom"};
}

/// AValue is the weighted sum on entry and the axon value on return.
using TZRAxonFunctionNotify = std::function<void(TObject& Sender, Real& AValue)>;

/// AValue is the weighted sum. ADerivative is 1.0 on entry and the axon function's derivative on return.
using TZRAxonDerivativeNotify = std::function<void(TObject& Sender, Real AValue, Real& ADerivative)>;

/// Both are 0.0 on entry, and on return the ends of the range that training maps its targets onto.
using TZRAxonRangeNotify = std::function<void(TObject& Sender, Real& AMinValue, Real& AMaxValue)>;

}  // namespace zerith
