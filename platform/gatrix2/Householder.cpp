#include "platform/gatrix2/Householder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zerith::gatrix2 {
namespace {

/// The orthogonal map that folds a given vector's elements from one position on into that position. It first swaps
/// the largest of them to the front, so that rows of a small scale are not drowned by those of a large one.
class TReflection {
 public:
  /// Takes the map from AVector, whose elements from AStart on must not be negligible, and applies it to AVector.
  TReflection(TVector& AVector, std::size_t AStart) : FStart(AStart) {
    const std::span<double> tail = std::span(AVector).subspan(AStart);
    const auto largest = std::ranges::max_element(tail, {}, [](double AValue) { return std::abs(AValue); });
    FPivot = static_cast<std::size_t>(largest - tail.begin());
    std::swap(tail[0], tail[FPivot]);

    // The sign is the one that avoids cancellation.
    const double image = -std::copysign(std::sqrt(Dot(tail, tail)), tail[0]);
    const double lead = tail[0] - image;
    FWeight = -lead / image;
    FNormal.assign(tail.begin(), tail.end());
    FNormal[0] = lead;
    for (double& element : FNormal) element /= lead;

    std::ranges::fill(tail, 0.0);
    tail[0] = image;
  }

  void Apply(TVector& AVector) const {
    Swap(AVector);
    Reflect(AVector);
  }

  void Undo(TVector& AVector) const {
    Reflect(AVector);
    Swap(AVector);
  }

 private:
  void Swap(TVector& AVector) const { std::swap(AVector[FStart], AVector[FStart + FPivot]); }

  void Reflect(TVector& AVector) const {
    const std::span<double> tail = std::span(AVector).subspan(FStart);
    const double share = FWeight * Dot(FNormal, tail);
    for (std::size_t i = 0; i < tail.size(); ++i) tail[i] -= share * FNormal[i];
  }

  std::size_t FStart;
  std::size_t FPivot;  // counted from FStart
  double FWeight;
  TVector FNormal;
};

/// Removes from the list, and gives, the column that is longest from AStart on; null if all are negligible there.
TVector* TakeLongest(std::vector<TVector*>& AColumns, std::size_t AStart) {
  TVector* longest = nullptr;
  double longestSquare = kNegligibleSquare;
  for (TVector* column : AColumns) {
    const std::span<const double> tail = std::span(*column).subspan(AStart);
    if (const double square = Dot(tail, tail); square > longestSquare) {
      longest = column;
      longestSquare = square;
    }
  }
  std::erase(AColumns, longest);
  return longest;
}

/// Turns the columns into those of R and gives the reflections that did it, in order.
std::vector<TReflection> Triangulate(TVectors& AColumns) {
  std::vector<TVector*> pending;
  for (TVector& column : AColumns) pending.push_back(&column);

  std::vector<TReflection> reflections;
  while (TVector* pivot = TakeLongest(pending, reflections.size())) {
    const TReflection& reflection = reflections.emplace_back(*pivot, reflections.size());
    for (TVector* column : pending) reflection.Apply(*column);
  }
  return reflections;
}

}  // namespace

TQRFactors FactorQR(TVectors AColumns, std::size_t ABasisSize) {
  const std::vector<TReflection> reflections = Triangulate(AColumns);
  const std::size_t count = AColumns.size();
  TQRFactors factors{TVectors(ABasisSize, TVector(AColumns[0].size())), TVectors(count, TVector(count))};

  for (std::size_t i = 0; i < ABasisSize; ++i) {
    factors.FBasis[i][i] = 1.0;
    // Reflections that start beyond i leave this unit vector alone.
    for (std::size_t step = std::min(i + 1, reflections.size()); step-- > 0;) reflections[step].Undo(factors.FBasis[i]);
  }
  for (std::size_t row = 0; row < reflections.size(); ++row) {
    for (std::size_t column = 0; column < count; ++column) factors.FRows[row][column] = AColumns[column][row];
  }
  return factors;
}

}  // namespace zerith::gatrix2
