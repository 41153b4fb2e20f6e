#pragma once

#include <cstddef>

#include "platform/gatrix2/Vectors.h"

namespace zerith::gatrix2 {

/// A matrix as the sum over i of FValues[i] * FLeft[i] * transpose(FRight[i]).
struct TDecomposition {
  TVector FValues;  ///< One per column of the matrix, largest first, none negative.
  TVectors FLeft;   ///< Orthonormal. Those beyond the number of values only extend the basis.
  TVectors FRight;  ///< Orthonormal.
};

/// The singular value decomposition of the matrix with these columns, with ALeftCount left vectors.
///
/// Requires 1 <= number of columns <= ALeftCount <= length of a column, and finite elements of any magnitude.
TDecomposition Decompose(TVectors AColumns, std::size_t ALeftCount);

}  // namespace zerith::gatrix2
