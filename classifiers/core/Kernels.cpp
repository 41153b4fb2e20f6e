#include "classifiers/core/Kernels.h"

#include <cmath>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace zerith::kernels {
namespace {

// Calls AUse with the term as a compile-time constant, so that no loop branches on it.
template <class TUse>
void WithTerm(TTerm ATerm, TUse AUse) {
  switch (ATerm) {
    case tmProduct:
      return AUse(std::integral_constant<TTerm, tmProduct>());
    case tmSquaredDifference:
      return AUse(std::integral_constant<TTerm, tmSquaredDifference>());
    case tmAbsoluteDifference:
      return AUse(std::integral_constant<TTerm, tmAbsoluteDifference>());
  }
}

namespace portable {

template <TTerm kTerm>
Real Term(Real ALeft, Real ARight) {
  if constexpr (kTerm == tmProduct) return ALeft * ARight;
  const Real difference = ALeft - ARight;
  return kTerm == tmSquaredDifference ? difference * difference : std::abs(difference);
}

template <TTerm kTerm>
Real ContinueSum(Real ASum, TRow ARow, TRow AVector, std::size_t AFirstColumn) {
  const std::size_t end = std::min(ARow.size(), AVector.size());
  for (std::size_t j = AFirstColumn; j < end; ++j) ASum += Term<kTerm>(ARow[j], AVector[j]);
  return ASum;
}

void AddRowSums(TTerm ATerm, std::span<const TRow> ARows, TRow AVector, std::span<Real> ASums) {
  WithTerm(ATerm, [&](auto AConstant) {
    for (std::size_t r = 0; r < ARows.size(); ++r) ASums[r] = ContinueSum<AConstant>(ASums[r], ARows[r], AVector, 0);
  });
}

void AddWeightedRows(std::span<Real> ATarget, std::span<const TRow> ARows, std::size_t AFirstColumn, TRow AWeights) {
  for (std::size_t r = 0; r < ARows.size(); ++r) {
    const TRow row = ARows[r].subspan(AFirstColumn);
    const Real weight = AWeights[r];
    for (std::size_t j = 0; j < ATarget.size(); ++j) ATarget[j] += row[j] * weight;
  }
}

void MoveToward(std::span<Real> AValues, TRow AGoal, Real AShare) {
  for (std::size_t j = 0; j < AValues.size(); ++j) AValues[j] += (AGoal[j] - AValues[j]) * AShare;
}

void StepWithMomentum(std::span<Real> AWeights, std::span<Real> AChanges, TRow AInputs, Real AScale, Real AGradient,
                      Real AMoment) {
  for (std::size_t j = 0; j < AWeights.size(); ++j) {
    const Real change = AScale * AInputs[j] * AGradient + AMoment * AChanges[j];
    AChanges[j] = change;
    AWeights[j] += change;
  }
}

constexpr TKernels kKernels{AddRowSums, AddWeightedRows, MoveToward, StepWithMomentum};

}  // namespace portable

#if defined(__x86_64__)
namespace avx2 {

#define ZERITH_AVX2 __attribute__((target("avx2"), flatten))

constexpr std::size_t kLanes = 4;
constexpr std::size_t kBlockRows = 2 * kLanes;

template <TTerm kTerm>
ZERITH_AVX2 __m256d Term(__m256d ALeft, __m256d ARight) {
  if constexpr (kTerm == tmProduct) return ALeft * ARight;
  const __m256d difference = ALeft - ARight;
  return kTerm == tmSquaredDifference ? difference * difference : _mm256_andnot_pd(_mm256_set1_pd(-0.0), difference);
}

// Adds the terms of two neighbouring columns of four rows to the rows' running sums, one sum per lane. Loading rows
// 0 and 2, and rows 1 and 3, into the halves of a vector does most of the transposing on the way.
template <TTerm kTerm>
ZERITH_AVX2 __m256d AddColumnPair(__m256d ASums, const Real* const* ARows, std::size_t AColumn, __m256d AVectorPair) {
  const __m256d even = Term<kTerm>(_mm256_loadu2_m128d(ARows[2] + AColumn, ARows[0] + AColumn), AVectorPair);
  const __m256d odd = Term<kTerm>(_mm256_loadu2_m128d(ARows[3] + AColumn, ARows[1] + AColumn), AVectorPair);
  return ASums + _mm256_unpacklo_pd(even, odd) + _mm256_unpackhi_pd(even, odd);
}

// Sums up to eight rows side by side as far as all of them go, and the rest of each on its own.
template <TTerm kTerm>
ZERITH_AVX2 void AddBlockSums(std::span<const TRow> ARows, TRow AVector, Real* ASums) {
  std::array<const Real*, kBlockRows> rows;
  std::array<Real, kBlockRows> sums;
  std::size_t shared = AVector.size();
  for (std::size_t r = 0; r < kBlockRows; ++r) {
    const std::size_t source = std::min(r, ARows.size() - 1);  // a short block repeats its last row
    rows[r] = ARows[source].data();
    sums[r] = ASums[source];
    shared = std::min(shared, ARows[source].size());
  }
  shared -= shared % 2;

  __m256d low = _mm256_setr_pd(sums[0], sums[1], sums[2], sums[3]);
  __m256d high = _mm256_setr_pd(sums[4], sums[5], sums[6], sums[7]);
  for (std::size_t j = 0; j < shared; j += 2) {
    const __m256d pair = _mm256_loadu2_m128d(AVector.data() + j, AVector.data() + j);
    low = AddColumnPair<kTerm>(low, rows.data(), j, pair);
    high = AddColumnPair<kTerm>(high, rows.data() + kLanes, j, pair);
  }
  _mm256_storeu_pd(sums.data(), low);
  _mm256_storeu_pd(sums.data() + kLanes, high);

  for (std::size_t r = 0; r < ARows.size(); ++r) {
    ASums[r] = portable::ContinueSum<kTerm>(sums[r], ARows[r], AVector, shared);
  }
}

template <TTerm kTerm>
ZERITH_AVX2 void AddAllBlockSums(std::span<const TRow> ARows, TRow AVector, std::span<Real> ASums) {
  std::size_t first = 0;
  for (; first + kBlockRows <= ARows.size(); first += kBlockRows) {
    AddBlockSums<kTerm>(ARows.subspan(first, kBlockRows), AVector, &ASums[first]);
  }
  if (first < ARows.size()) AddBlockSums<kTerm>(ARows.subspan(first), AVector, &ASums[first]);
}

void AddRowSums(TTerm ATerm, std::span<const TRow> ARows, TRow AVector, std::span<Real> ASums) {
  WithTerm(ATerm, [&](auto AConstant) { AddAllBlockSums<AConstant>(ARows, AVector, ASums); });
}

// Keeps kVectors vectors of the target in registers while all the rows pass by.
template <std::size_t kVectors>
ZERITH_AVX2 void AddWeightedStrip(Real* ATarget, std::span<const TRow> ARows, std::size_t AColumn, TRow AWeights) {
  __m256d sums[kVectors];
  for (std::size_t v = 0; v < kVectors; ++v) sums[v] = _mm256_loadu_pd(ATarget + v * kLanes);
  for (std::size_t r = 0; r < ARows.size(); ++r) {
    const Real* row = ARows[r].data() + AColumn;
    const __m256d weight = _mm256_set1_pd(AWeights[r]);
    for (std::size_t v = 0; v < kVectors; ++v) sums[v] += _mm256_loadu_pd(row + v * kLanes) * weight;
  }
  for (std::size_t v = 0; v < kVectors; ++v) _mm256_storeu_pd(ATarget + v * kLanes, sums[v]);
}

// Covers the target with the widest strips that fit, then with narrower ones.
template <std::size_t kVectors>
ZERITH_AVX2 void AddWeightedStrips(std::span<Real> ATarget, std::span<const TRow> ARows, std::size_t AFirstColumn,
                                   TRow AWeights) {
  constexpr std::size_t kWidth = kVectors * kLanes;
  for (; ATarget.size() >= kWidth; ATarget = ATarget.subspan(kWidth), AFirstColumn += kWidth) {
    AddWeightedStrip<kVectors>(ATarget.data(), ARows, AFirstColumn, AWeights);
  }
  if (ATarget.empty()) return;
  if constexpr (kVectors > 1) {
    AddWeightedStrips<kVectors / 2>(ATarget, ARows, AFirstColumn, AWeights);
  } else {
    portable::AddWeightedRows(ATarget, ARows, AFirstColumn, AWeights);
  }
}

// The element-wise loops need no rewriting: inlined here, the compiler widens them.

ZERITH_AVX2 void MoveToward(std::span<Real> AValues, TRow AGoal, Real AShare) {
  portable::MoveToward(AValues, AGoal, AShare);
}

ZERITH_AVX2 void StepWithMomentum(std::span<Real> AWeights, std::span<Real> AChanges, TRow AInputs, Real AScale,
                                  Real AGradient, Real AMoment) {
  portable::StepWithMomentum(AWeights, AChanges, AInputs, AScale, AGradient, AMoment);
}

constexpr TKernels kKernels{AddRowSums, AddWeightedStrips<8>, MoveToward, StepWithMomentum};

}  // namespace avx2
#endif

}  // namespace

const TKernels& Portable() { return portable::kKernels; }

const TKernels& Best() {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return avx2::kKernels;
#endif
  return portable::kKernels;
}

void AddOuterProducts(std::vector<std::vector<Real>>& ASums, std::span<const TRow> ALefts,
                      std::span<const TRow> ARights, TMatrixPart APart) {
  // So many vectors stay in the first-level cache while every row of the sums passes over them.
  constexpr std::size_t kAtOnce = 32;
  std::array<Real, kAtOnce> column{};
  for (std::size_t first = 0; first < ARights.size(); first += kAtOnce) {
    const auto rights = ARights.subspan(first, std::min(kAtOnce, ARights.size() - first));
    for (std::size_t i = 0; i < ASums.size(); ++i) {
      for (std::size_t k = 0; k < rights.size(); ++k) column[k] = ALefts[first + k][i];
      const std::size_t start = APart == mpUpperTriangle ? i : 0;
      Best().AddWeightedRows(std::span(ASums[i]).subspan(start), rights, start, column);
    }
  }
}

}  // namespace zerith::kernels
