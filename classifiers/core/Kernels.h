#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/framework/Types.h"

/// The loops in which the models spend their time. Internal to the package.
///
/// Each gives the very bits of the plain loop in its comment, on every processor: vector instructions work on
/// independent sums side by side and never change the order within one.
namespace zerith::kernels {

using TRow = std::span<const Real>;
/// Rows of one length.
using TMatrix = std::vector<std::vector<Real>>;

enum TTerm : std::uint8_t {
  tmProduct,             ///< a * b
  tmSquaredDifference,   ///< (a - b) * (a - b)
  tmAbsoluteDifference,  ///< |a - b|
};

enum TMatrixPart : std::uint8_t { mpWhole, mpUpperTriangle };

/// The loops for one instruction set.
struct TKernels {
  /// For each row r, for j ascending as far as both the row and the vector go: ASums[r] += term(row[j], AVector[j]).
  void (*AddRowSums)(TTerm ATerm, std::span<const TRow> ARows, TRow AVector, std::span<Real> ASums);

  /// For each row r ascending, for every j of the target: ATarget[j] += row[AFirstColumn + j] * AWeights[r].
  /// Every row must reach that far.
  void (*AddWeightedRows)(std::span<Real> ATarget, std::span<const TRow> ARows, std::size_t AFirstColumn,
                          TRow AWeights);

  /// For each k ascending, for every i and j in that part of the matrix: ASums[i][j] += ARights[k][j] * ALefts[k][i].
  /// Entries outside the part may get the same.
  void (*AddOuterProducts)(TMatrix& ASums, std::span<const TRow> ALefts, std::span<const TRow> ARights,
                           TMatrixPart APart);

  /// For every j of the values: AValues[j] += (AGoal[j] - AValues[j]) * AShare.
  void (*MoveToward)(std::span<Real> AValues, TRow AGoal, Real AShare);

  /// For each gradient r and input j: AChanges[r][j] = AScale * AInputs[j] * AGradients[r] + AMoment * AChanges[r][j],
  /// then AWeights[r][j] += AChanges[r][j]. No two of the arrays may overlap.
  void (*StepWithMomentum)(TMatrix& AWeights, TMatrix& AChanges, TRow AInputs, Real AScale, TRow AGradients,
                           Real AMoment);

  /// For every j: AValues[j] = sqrt(AValues[j]).
  void (*TakeSquareRoots)(std::span<Real> AValues);
};

/// The loops that run anywhere.
const TKernels& Portable();

/// The fastest loops that this processor can run.
const TKernels& Best();

/// How many rows the helpers below hand to a kernel at once.
inline constexpr std::size_t kBatch = 64;

/// Gathers ARowAt(0) to ARowAt(ACount - 1) in batches, and calls AUse(number of its first row, batch) for each.
template <class TRowAt, class TUse>
void ForEachBatch(std::size_t ACount, TRowAt ARowAt, TUse AUse) {
  std::array<TRow, kBatch> rows;
  for (std::size_t first = 0; first < ACount; first += kBatch) {
    const std::size_t count = std::min(kBatch, ACount - first);
    for (std::size_t r = 0; r < count; ++r) rows[r] = ARowAt(first + r);
    AUse(first, std::span<const TRow>(rows.data(), count));
  }
}

/// AddRowSums for rows that lie anywhere: ARowAt(r) gives the row of ASums[r].
template <class TRowAt>
void AddRowSums(TTerm ATerm, TRowAt ARowAt, TRow AVector, std::span<Real> ASums) {
  ForEachBatch(ASums.size(), ARowAt, [&](std::size_t AFirst, std::span<const TRow> ARows) {
    Best().AddRowSums(ATerm, ARows, AVector, ASums.subspan(AFirst));
  });
}

/// Calls AVisit(r, sum) for r from 0 to ACount - 1, with the sum of the terms of ARowAt(r) and the vector.
template <class TRowAt, class TVisit>
void ForEachRowSum(TTerm ATerm, std::size_t ACount, TRowAt ARowAt, TRow AVector, TVisit AVisit) {
  std::array<Real, kBatch> sums{};
  ForEachBatch(ACount, ARowAt, [&](std::size_t AFirst, std::span<const TRow> ARows) {
    Best().AddRowSums(ATerm, ARows, AVector, sums);
    for (std::size_t r = 0; r < ARows.size(); ++r) AVisit(AFirst + r, std::exchange(sums[r], 0.0));
  });
}

/// The best AddOuterProducts, for more vectors than fit in the cache.
void AddOuterProducts(TMatrix& ASums, std::span<const TRow> ALefts, std::span<const TRow> ARights, TMatrixPart APart);

/// The sum of the terms of one row and the vector, added one by one to AStart.
inline Real RowSum(TTerm ATerm, TRow ARow, TRow AVector, Real AStart = 0.0) {
  Real sum = AStart;
  Portable().AddRowSums(ATerm, {&ARow, 1}, AVector, {&sum, 1});
  return sum;
}

}  // namespace zerith::kernels
