#include "platform/gatrix2/SingularValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/gatrix2/Householder.h"

// The matrix is factored into Q * R. Pairs of rows of R are then rotated until all are orthogonal (the one-sided
// Jacobi method), and the columns of Q turn with them, which keeps the product. Q ends as the left vectors; the rows'
// lengths are the values and their directions the right vectors.
//
// Starting from R takes fewer sweeps than starting from the matrix, and small values keep their digits when rows and
// columns differ widely in scale, as those of a covariance matrix do. Only the basic operations and the square root
// round, so every processor gives the same bits.

namespace zerith::gatrix2 {
namespace {

// Convergence is quadratic and takes about ten sweeps; the limit only rules out an endless loop.
constexpr int kMaxSweeps = 60;

/// Brings the largest magnitude to between 0.5 and 1, and gives the power of two that undoes it.
int ScaleToUnit(TVectors& AVectors) {
  double largest = 0.0;
  for (const TVector& vector : AVectors) {
    for (const double element : vector) largest = std::max(largest, std::abs(element));
  }
  int exponent = 0;
  std::frexp(largest, &exponent);
  for (TVector& vector : AVectors) {
    for (double& element : vector) element = std::ldexp(element, -exponent);
  }
  return exponent;
}

TVector SquaredLengths(const TVectors& AVectors) {
  TVector squares;
  for (const TVector& vector : AVectors) squares.push_back(Dot(vector, vector));
  return squares;
}

/// The tangent of the smallest rotation that makes two vectors orthogonal, from their squared lengths and their
/// scalar product.
double RotationTangent(double AFirstSquare, double ASecondSquare, double AProduct) {
  const double cotangentOfDouble = (ASecondSquare - AFirstSquare) / (2.0 * AProduct);
  const double cosecantOfDouble = std::sqrt(1.0 + cotangentOfDouble * cotangentOfDouble);
  return 1.0 / (cotangentOfDouble + std::copysign(cosecantOfDouble, cotangentOfDouble));
}

void Rotate(TVector& AFirst, TVector& ASecond, double ATangent) {
  const double cosine = 1.0 / std::sqrt(1.0 + ATangent * ATangent);
  const double sine = cosine * ATangent;
  for (std::size_t i = 0; i < AFirst.size(); ++i) {
    const double first = AFirst[i];
    const double second = ASecond[i];
    AFirst[i] = cosine * first - sine * second;
    ASecond[i] = sine * first + cosine * second;
  }
}

/// Rotates every pair of rows that is not orthogonal to rounding. False if there was none.
bool Sweep(TQRFactors& AFactors) {
  TVectors& rows = AFactors.FRows;
  const double tolerance = std::numeric_limits<double>::epsilon() * std::sqrt(static_cast<double>(rows.size()));
  TVector squares = SquaredLengths(rows);
  bool rotated = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (std::min(squares[i], squares[j]) < kNegligibleSquare) continue;
      const double product = Dot(rows[i], rows[j]);
      if (std::abs(product) <= tolerance * std::sqrt(squares[i]) * std::sqrt(squares[j])) continue;

      const double tangent = RotationTangent(squares[i], squares[j], product);
      Rotate(rows[i], rows[j], tangent);
      Rotate(AFactors.FBasis[i], AFactors.FBasis[j], tangent);
      squares[i] -= tangent * product;
      squares[j] += tangent * product;
      rotated = true;
    }
  }
  return rotated;
}

/// Splits orthogonal rows into lengths and directions, longest first. A negligible row gives zeros for both.
TDecomposition SplitRows(TQRFactors AFactors) {
  TVector squares = SquaredLengths(AFactors.FRows);
  TDecomposition result{{}, std::move(AFactors.FBasis), std::move(AFactors.FRows)};
  for (std::size_t i = 0; i < squares.size(); ++i) {
    const std::span<double> rest = std::span(squares).subspan(i);
    const std::size_t longest = i + static_cast<std::size_t>(std::ranges::max_element(rest) - rest.begin());
    std::swap(squares[i], squares[longest]);
    std::swap(result.FLeft[i], result.FLeft[longest]);
    std::swap(result.FRight[i], result.FRight[longest]);

    const double length = squares[i] < kNegligibleSquare ? 0.0 : std::sqrt(squares[i]);
    result.FValues.push_back(length);
    for (double& element : result.FRight[i]) element = length > 0.0 ? element / length : 0.0;
  }
  return result;
}

/// Gives each value of zero a right vector that is orthogonal to all others.
void CompleteRightVectors(TDecomposition& AResult) {
  if (AResult.FValues.back() > 0.0) return;
  TVectors basis = FactorQR(AResult.FRight, AResult.FRight.size()).FBasis;
  for (std::size_t i = 0; i < basis.size(); ++i) {
    if (AResult.FValues[i] == 0.0) AResult.FRight[i] = std::move(basis[i]);
  }
}

}  // namespace

TDecomposition Decompose(TVectors AColumns, std::size_t ALeftCount) {
  const int exponent = ScaleToUnit(AColumns);
  TQRFactors factors = FactorQR(std::move(AColumns), ALeftCount);
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    if (!Sweep(factors)) break;
  }
  TDecomposition result = SplitRows(std::move(factors));
  CompleteRightVectors(result);
  for (double& value : result.FValues) value = std::ldexp(value, exponent);
  return result;
}

}  // namespace zerith::gatrix2
