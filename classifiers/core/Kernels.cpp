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

void AddOuterProductsToRow(TMatrix& ASums, std::size_t ARow, std::size_t AFirstColumn, std::span<const TRow> ALefts,
                           std::span<const TRow> ARights) {
  const auto target = std::span(ASums[ARow]).subspan(AFirstColumn);
  if (target.empty()) return;
  for (std::size_t k = 0; k < ARights.size(); ++k) {
    AddWeightedRows(target, ARights.subspan(k, 1), AFirstColumn, ALefts[k].subspan(ARow));
  }
}

void AddOuterProducts(TMatrix& ASums, std::span<const TRow> ALefts, std::span<const TRow> ARights, TMatrixPart APart) {
  for (std::size_t i = 0; i < ASums.size(); ++i) {
    AddOuterProductsToRow(ASums, i, APart == mpUpperTriangle ? i : 0, ALefts, ARights);
  }
}

void MoveToward(std::span<Real> AValues, TRow AGoal, Real AShare) {
  for (std::size_t j = 0; j < AValues.size(); ++j) AValues[j] += (AGoal[j] - AValues[j]) * AShare;
}

void StepWithMomentum(TMatrix& AWeights, TMatrix& AChanges, TRow AInputs, Real AScale, TRow AGradients, Real AMoment) {
  for (std::size_t r = 0; r < AGradients.size(); ++r) {
    Real* __restrict weights = AWeights[r].data();
    Real* __restrict changes = AChanges[r].data();
    const Real gradient = AGradients[r];
    for (std::size_t j = 0; j < AInputs.size(); ++j) {
      changes[j] = AScale * AInputs[j] * gradient + AMoment * changes[j];
      weights[j] += changes[j];
    }
  }
}

void TakeSquareRoots(std::span<Real> AValues) {
  for (Real& value : AValues) value = std::sqrt(value);
}

constexpr TKernels kKernels{AddRowSums, AddWeightedRows,  AddOuterProducts,
                            MoveToward, StepWithMomentum, TakeSquareRoots};

}  // namespace portable

#if defined(__x86_64__)
namespace avx2 {

#define ZERITH_AVX2 __attribute__((target("avx2"), flatten))

constexpr std::size_t kLanes = 4;
constexpr std::size_t kTileWidth = 2 * kLanes;
constexpr int kLowHalves = 0x20;
constexpr int kHighHalves = 0x31;

template <TTerm kTerm>
ZERITH_AVX2 __m256d Term(__m256d ALeft, __m256d ARight) {
  if constexpr (kTerm == tmProduct) return ALeft * ARight;
  const __m256d difference = ALeft - ARight;
  return kTerm == tmSquaredDifference ? difference * difference : _mm256_andnot_pd(_mm256_set1_pd(-0.0), difference);
}

// Adds the terms of four neighbouring columns of four rows to the rows' running sums, one sum per lane. The terms
// are formed row by row and then transposed, so that the columns can be added in their order.
template <TTerm kTerm>
ZERITH_AVX2 __m256d AddSquare(__m256d ASums, const TRow* ARows, TRow AVector, std::size_t AColumn) {
  __m256d terms[kLanes];
  for (std::size_t r = 0; r < kLanes; ++r) {
    terms[r] = Term<kTerm>(_mm256_loadu_pd(&ARows[r][AColumn]), _mm256_loadu_pd(&AVector[AColumn]));
  }
  const __m256d evenTop = _mm256_unpacklo_pd(terms[0], terms[1]);
  const __m256d oddTop = _mm256_unpackhi_pd(terms[0], terms[1]);
  const __m256d evenBottom = _mm256_unpacklo_pd(terms[2], terms[3]);
  const __m256d oddBottom = _mm256_unpackhi_pd(terms[2], terms[3]);
  return ASums + _mm256_permute2f128_pd(evenTop, evenBottom, kLowHalves) +
         _mm256_permute2f128_pd(oddTop, oddBottom, kLowHalves) +
         _mm256_permute2f128_pd(evenTop, evenBottom, kHighHalves) +
         _mm256_permute2f128_pd(oddTop, oddBottom, kHighHalves);
}

// How far the vector and all the rows go. Rows are seldom short, and a test for that is cheaper than a minimum.
std::size_t SharedLength(std::span<const TRow> ARows, TRow AVector) {
  if (std::ranges::none_of(ARows, [&](TRow ARow) { return ARow.size() < AVector.size(); })) return AVector.size();
  return std::ranges::min(ARows, {}, &TRow::size).size();
}

// Sums kVectors * kLanes rows side by side as far as all of them go, and the rest of each on its own.
template <TTerm kTerm, std::size_t kVectors>
ZERITH_AVX2 void AddBlockSums(const TRow* ARows, TRow AVector, Real* ASums) {
  constexpr std::size_t kRows = kVectors * kLanes;
  const std::size_t shared = SharedLength({ARows, kRows}, AVector) / kLanes * kLanes;

  __m256d sums[kVectors];
  for (std::size_t v = 0; v < kVectors; ++v) sums[v] = _mm256_loadu_pd(ASums + v * kLanes);
  for (std::size_t j = 0; j < shared; j += kLanes) {
    for (std::size_t v = 0; v < kVectors; ++v) sums[v] = AddSquare<kTerm>(sums[v], ARows + v * kLanes, AVector, j);
  }
  for (std::size_t v = 0; v < kVectors; ++v) _mm256_storeu_pd(ASums + v * kLanes, sums[v]);

  if (shared == AVector.size()) return;
  for (std::size_t r = 0; r < kRows; ++r) ASums[r] = portable::ContinueSum<kTerm>(ASums[r], ARows[r], AVector, shared);
}

// The same for at most kLanes rows, the last of which fills the spare lanes.
template <TTerm kTerm>
ZERITH_AVX2 void AddShortBlockSums(std::span<const TRow> ARows, TRow AVector, Real* ASums) {
  std::array<TRow, kLanes> rows;
  std::array<Real, kLanes> sums;
  for (std::size_t r = 0; r < kLanes; ++r) {
    const std::size_t source = std::min(r, ARows.size() - 1);
    rows[r] = ARows[source];
    sums[r] = ASums[source];
  }
  AddBlockSums<kTerm, 1>(rows.data(), AVector, sums.data());
  std::copy_n(sums.begin(), ARows.size(), ASums);
}

template <TTerm kTerm>
ZERITH_AVX2 void AddAllBlockSums(std::span<const TRow> ARows, TRow AVector, std::span<Real> ASums) {
  std::size_t r = 0;
  for (; r + 2 * kLanes <= ARows.size(); r += 2 * kLanes) AddBlockSums<kTerm, 2>(&ARows[r], AVector, &ASums[r]);
  for (; r < ARows.size(); r += kLanes) {
    AddShortBlockSums<kTerm>(ARows.subspan(r, std::min(kLanes, ARows.size() - r)), AVector, &ASums[r]);
  }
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

// Keeps kTileWidth columns of kRows rows of the sums in registers while all the vectors pass by.
template <std::size_t kRows>
ZERITH_AVX2 void AddOuterTile(TMatrix& ASums, std::size_t ARow, std::size_t AColumn, std::span<const TRow> ALefts,
                              std::span<const TRow> ARights) {
  __m256d low[kRows];
  __m256d high[kRows];
  for (std::size_t r = 0; r < kRows; ++r) {
    low[r] = _mm256_loadu_pd(&ASums[ARow + r][AColumn]);
    high[r] = _mm256_loadu_pd(&ASums[ARow + r][AColumn + kLanes]);
  }
  for (std::size_t k = 0; k < ARights.size(); ++k) {
    for (std::size_t r = 0; r < kRows; ++r) {
      const __m256d left = _mm256_set1_pd(ALefts[k][ARow + r]);
      low[r] += _mm256_loadu_pd(&ARights[k][AColumn]) * left;
      high[r] += _mm256_loadu_pd(&ARights[k][AColumn + kLanes]) * left;
    }
  }
  for (std::size_t r = 0; r < kRows; ++r) {
    _mm256_storeu_pd(&ASums[ARow + r][AColumn], low[r]);
    _mm256_storeu_pd(&ASums[ARow + r][AColumn + kLanes], high[r]);
  }
}

// Covers the rows from ARow on with bands of tiles, kRows high while those fit, then lower.
template <std::size_t kRows>
ZERITH_AVX2 void AddOuterBands(TMatrix& ASums, std::size_t ARow, std::span<const TRow> ALefts,
                               std::span<const TRow> ARights, TMatrixPart APart) {
  for (; ARow + kRows <= ASums.size(); ARow += kRows) {
    std::size_t j = APart == mpUpperTriangle ? ARow - ARow % kTileWidth : 0;
    for (; j + kTileWidth <= ASums[ARow].size(); j += kTileWidth) AddOuterTile<kRows>(ASums, ARow, j, ALefts, ARights);
    for (std::size_t r = 0; r < kRows; ++r) portable::AddOuterProductsToRow(ASums, ARow + r, j, ALefts, ARights);
  }
  if constexpr (kRows > 1) AddOuterBands<kRows / 2>(ASums, ARow, ALefts, ARights, APart);
}

void AddOuterProducts(TMatrix& ASums, std::span<const TRow> ALefts, std::span<const TRow> ARights, TMatrixPart APart) {
  AddOuterBands<4>(ASums, 0, ALefts, ARights, APart);
}

// The element-wise loops need no rewriting: inlined here, the compiler widens them.

ZERITH_AVX2 void MoveToward(std::span<Real> AValues, TRow AGoal, Real AShare) {
  portable::MoveToward(AValues, AGoal, AShare);
}

ZERITH_AVX2 void StepWithMomentum(TMatrix& AWeights, TMatrix& AChanges, TRow AInputs, Real AScale, TRow AGradients,
                                  Real AMoment) {
  portable::StepWithMomentum(AWeights, AChanges, AInputs, AScale, AGradients, AMoment);
}

// The compiler cannot widen this one, because std::sqrt may set errno.
ZERITH_AVX2 void TakeSquareRoots(std::span<Real> AValues) {
  for (; AValues.size() >= kLanes; AValues = AValues.subspan(kLanes)) {
    _mm256_storeu_pd(AValues.data(), _mm256_sqrt_pd(_mm256_loadu_pd(AValues.data())));
  }
  portable::TakeSquareRoots(AValues);
}

constexpr TKernels kKernels{AddRowSums, AddWeightedStrips<8>, AddOuterProducts,
                            MoveToward, StepWithMomentum,     TakeSquareRoots};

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

void AddOuterProducts(TMatrix& ASums, std::span<const TRow> ALefts, std::span<const TRow> ARights, TMatrixPart APart) {
  // So many vectors stay in the first-level cache while all of the sums pass over them.
  constexpr std::size_t kAtOnce = 32;
  for (std::size_t first = 0; first < ARights.size(); first += kAtOnce) {
    const std::size_t count = std::min(kAtOnce, ARights.size() - first);
    Best().AddOuterProducts(ASums, ALefts.subspan(first, count), ARights.subspan(first, count), APart);
  }
}

}  // namespace zerith::kernels
