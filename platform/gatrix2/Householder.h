#pragma once

#include <cstddef>

#include "platform/gatrix2/Vectors.h"

namespace zerith::gatrix2 {

/// A matrix as the product Q * R.
struct TQRFactors {
  /// Orthonormal columns of Q. As many as the matrix has rank span its columns, and they come first.
  TVectors FBasis;
  /// The rows of the square matrix R, which is triangular but for the order of its columns. Long rows come first.
  TVectors FRows;
};

/// Factors a matrix by reflections with column and row pivoting, and forms the first ABasisSize columns of Q.
///
/// Requires 1 <= number of columns <= ABasisSize <= length of a column, and finite elements that are scaled as
/// kNegligibleSquare expects.
TQRFactors FactorQR(TVectors AColumns, std::size_t ABasisSize);

}  // namespace zerith::gatrix2
