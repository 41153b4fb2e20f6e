#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/framework/Types.h"

/// The loops in which the models spend their time. Internal to the package.
///
/// Each gives the very bits of the plain loop in its comment, on every processor: vector instructions work on
/// independent sums side by side and never change the order within one.
namespace zerith::kernels {

using TRow = std::span<const Real>;

enum TTerm : std::uint8_t {
  tmProduct,             ///< a * b
  tmSquaredDifference,   ///< (a - b) * (a - b)
  tmAbsoluteDifference,  ///< |a - b|
};

/// The loops for one instruction set.
struct TKernels {
  /// For each row r, for j ascending as far as both the row and the vector go: ASums[r] += term(row[j], AVector[j]).
  void (*AddRowSums)(TTerm ATerm, std::span<const TRow> ARows, TRow AVector, std::span<Real> ASums);

  /// For each row r ascending, for every j of the target: ATarget[j] += row[AFirstColumn + j] * AWeights[r].
  /// Every row must reach that far.
  void (*AddWeightedRows)(std::span<Real> ATarget, std::span<const TRow> ARows, std::size_t AFirstColumn,
                          TRow AWeights);

  /// For every j of the values: AValues[j] += (AGoal[j] - AValues[j]) * AShare.
  void (*MoveToward)(std::span<Real> AValues, TRow AGoal, Real AShare);

  /// For every j of the weights: AChanges[j] = AScale * AInputs[j] * AGradient + AMoment * AChanges[j], then
  /// AWeights[j] += AChanges[j].
  void (*StepWithMomentum)(std::span<Real> AWeights, std::span<Real> AChanges, TRow AInputs, Real AScale,
                           Real AGradient, Real AMoment);
};

/// The loops that run anywhere.
const TKernels& Portable();

/// The fastest loops that this processor can run.
const TKernels& Best();

/// How many rows the two helpers below hand to a kernel at once.
inline constexpr std::size_t kBatch = 64;

/// AddRowSums for rows that lie anywhere: ARowAt(r) gives the row of ASums[r].
template <class TRowAt>
void AddRowSums(TTerm ATerm, TRowAt ARowAt, TRow AVector, std::span<Real> ASums) {
  std::array<TRow, kBatch> rows;
  for (std::size_t first = 0; first < ASums.size(); first += kBatch) {
    const std::size_t count = std::min(kBatch, ASums.size() - first);
    for (std::size_t r = 0; r < count; ++r) rows[r] = ARowAt(first + r);
    Best().AddRowSums(ATerm, {rows.data(), count}, AVector, ASums.subspan(first, count));
  }
}

/// Calls AVisit(r, sum) for r from 0 to ACount - 1, with the sum of the terms of ARowAt(r) and the vector.
template <class TRowAt, class TVisit>
void ForEachRowSum(TTerm ATerm, std::size_t ACount, TRowAt ARowAt, TRow AVector, TVisit AVisit) {
  for (std::size_t first = 0; first < ACount; first += kBatch) {
    const std::size_t count = std::min(kBatch, ACount - first);
    std::array<Real, kBatch> sums{};
    AddRowSums(ATerm, [&](std::size_t ARow) { return ARowAt(first + ARow); }, AVector, {sums.data(), count});
    for (std::size_t r = 0; r < count; ++r) AVisit(first + r, sums[r]);
  }
}

enum TMatrixPart : std::uint8_t { mpWhole, mpUpperTriangle };

/// For each k ascending, for every i and j in that part of the matrix: ASums[i][j] += ARights[k][j] * ALefts[k][i].
void AddOuterProducts(std::vector<std::vector<Real>>& ASums, std::span<const TRow> ALefts,
                      std::span<const TRow> ARights, TMatrixPart APart);

/// The sum of the terms of one row and the vector.
inline Real RowSum(TTerm ATerm, TRow ARow, TRow AVector) {
  Real sum = 0.0;
  Portable().AddRowSums(ATerm, {&ARow, 1}, AVector, {&sum, 1});
  return sum;
}

}  // namespace zerith::kernels
