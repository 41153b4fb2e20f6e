#pragma once

#include <vector>

#include "platform/framework/Types.h"

namespace zerith {

/// The neurons of one layer. All four arrays have one entry per neuron.
struct TZRLayerArrays {
  /// The outputs of the last forward pass.
  std::vector<Real> FAxonArray;
  /// The axon function's derivatives in the last forward pass that was made for training.
  std::vector<Real> FDerivativeArray;
  /// A neuron's row has one weight per neuron of the layer before, or per input.
  std::vector<std::vector<Real>> FSynapseWArray;
  std::vector<Real> FBias;

  /// The neurons that stay keep their values. A new one has zeros and an empty row.
  void Resize(std::size_t ACount) {
    for (auto* values : {&FAxonArray, &FDerivativeArray, &FBias}) values->resize(ACount);
    FSynapseWArray.resize(ACount);
  }
};

/// One linear map per input or output.
struct TZRScaleArrays {
  std::vector<Real> FSlopes;
  std::vector<Real> FOffsets;

  Real Scale(std::size_t AIndex, Real AValue) const { return AValue * FSlopes[AIndex] + FOffsets[AIndex]; }
};

}  // namespace zerith
