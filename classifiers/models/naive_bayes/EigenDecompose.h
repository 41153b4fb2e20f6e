#pragma once

#include <vector>

#include "platform/framework/Types.h"

namespace zerith {

/// Decomposes a symmetric positive semi-definite matrix through the Gatrix2 bridge. AValues and AVectors must have
/// its size already; row i of AVectors becomes the eigenvector of AValues[i].
///
/// Throws EDRDLLLoadError when the library or one of its functions is missing, and EDRException when it fails.
void EigenDecompose(const std::vector<std::vector<Real>>& AMatrix, std::vector<Real>& AValues,
                    std::vector<std::vector<Real>>& AVectors);

}  // namespace zerith
