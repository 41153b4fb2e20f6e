#include "classifiers/models/naive_bayes/Model.h"

#include <cmath>
#include <deque>
#include <limits>

#include "classifiers/core/Finite.h"
#include "classifiers/core/Kernels.h"
#include "classifiers/models/naive_bayes/EigenDecompose.h"

namespace zerith {
namespace {

using TVector = TZRNaiveBayesModel::TVector;
using TMatrix = TZRNaiveBayesModel::TMatrix;

constexpr Real kEigenValueFloor = 1.192092896e-07;
// Stored models hold this value, so it stays although the sum of the logarithms would be closer.
constexpr Real kUnderflowLogDeterminant = -700.0;

void MirrorTriangle(TMatrix& AMatrix, bool AFromLower) {
  for (std::size_t i = 0; i < AMatrix.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (AFromLower) {
        AMatrix[j][i] = AMatrix[i][j];
      } else {
        AMatrix[i][j] = AMatrix[j][i];
      }
    }
  }
}

void ClampMinimum(TVector& AValues, Real AFloor) {
  for (Real& value : AValues) value = value >= AFloor ? value : AFloor;
}

void InvertElements(TVector& AValues) {
  for (Real& value : AValues) value = 1.0 / value;
}

Real LogDeterminant(const TVector& AEigenValues) {
  Real product = 1.0;
  for (const Real value : AEigenValues) product *= value;
  if (std::isfinite(product)) return product > 0.0 ? std::log(product) : kUnderflowLogDeterminant;

  Real sum = 0.0;
  for (const Real value : AEigenValues) sum += std::log(value);
  return sum;
}

}  // namespace

void TZRNaiveBayesModel::AddSamples(std::span<const TZRSample> ASamples, std::size_t AFeatureCount) {
  std::deque<TVector> padded;
  std::vector<std::vector<kernels::TRow>> byClass;
  for (const auto& [features, response] : ASamples) {
    const auto k = static_cast<std::size_t>(FLabels.AddLabel(response));
    byClass.resize(FLabels.Values().size());
    if (features.size() < AFeatureCount) padded.emplace_back(features.begin(), features.end()).resize(AFeatureCount);
    byClass[k].push_back(features.size() < AFeatureCount ? padded.back() : features);
  }
  GrowToLabels(AFeatureCount);
  for (std::size_t k = 0; k < byClass.size(); ++k) Accumulate(k, byClass[k]);
}

void TZRNaiveBayesModel::GrowToLabels(std::size_t AFeatureCount) {
  const std::size_t classes = FLabels.Values().size();
  const TVector zeros(AFeatureCount);
  FCount.resize(classes, std::vector<Integer>(AFeatureCount));
  for (auto* vectors : {&FSum, &FAvg, &FInvEigenValues}) vectors->resize(classes, zeros);
  for (auto* matrices : {&FProductSum, &FCovRotateMats}) matrices->resize(classes, TMatrix(AFeatureCount, zeros));
  FClasses.resize(classes);
}

void TZRNaiveBayesModel::Accumulate(std::size_t AClass, std::span<const kernels::TRow> ASamples) {
  for (Integer& count : FCount[AClass]) {
    if (std::cmp_greater(ASamples.size(), std::numeric_limits<Integer>::max() - count)) {
      throw EArgumentException(
          Text("TZRNaiveBayes: a class of ", count, " samples cannot take ", ASamples.size(), " more"));
    }
    count += static_cast<Integer>(ASamples.size());
  }
  kernels::Best().AddWeightedRows(FSum[AClass], ASamples, 0, TVector(ASamples.size(), 1.0));
  kernels::AddOuterProducts(FProductSum[AClass], ASamples, ASamples, kernels::mpUpperTriangle);
  MirrorTriangle(FProductSum[AClass], false);
}

void TZRNaiveBayesModel::FitClasses() {
  for (std::size_t k = 0; k < ClassCount(); ++k) FitClass(k);
}

void TZRNaiveBayesModel::FitClass(std::size_t AClass) {
  for (std::size_t i = 0; i < FeatureCount(); ++i) {
    FAvg[AClass][i] = FCount[AClass][i] > 0 ? FSum[AClass][i] / FCount[AClass][i] : 0.0;
  }
  const TMatrix covariance = Covariance(AClass);
  Real trace = 0.0;  // the sum of the eigenvalues
  for (std::size_t i = 0; i < FeatureCount(); ++i) trace += covariance[i][i];
  if (!std::isfinite(trace) || !std::ranges::all_of(covariance, AllFinite)) {
    throw EArgumentException(Text("TZRNaiveBayes: the features of class ", FLabels.Values()[AClass],
                                  " are so large that their covariance overflows"));
  }
  TVector& eigenValues = FInvEigenValues[AClass];
  EigenDecompose(covariance, eigenValues, FCovRotateMats[AClass]);
  ClampMinimum(eigenValues, kEigenValueFloor);
  FClasses[AClass] = LogDeterminant(eigenValues);
  InvertElements(eigenValues);
}

TMatrix TZRNaiveBayesModel::Covariance(std::size_t AClass) const {
  const TVector& mean = FAvg[AClass];
  const TVector& sum = FSum[AClass];
  TMatrix covariance(FeatureCount(), TVector(FeatureCount()));
  for (std::size_t r = 0; r < FeatureCount(); ++r) {
    const Real count = FCount[AClass][r];
    for (std::size_t j = 0; j <= r; ++j) {
      const Real scatter = FProductSum[AClass][r][j] - mean[r] * sum[j] - mean[j] * sum[r] + mean[r] * mean[j] * count;
      covariance[r][j] = count > 1 ? scatter / (count - 1) : scatter;
    }
  }
  MirrorTriangle(covariance, true);
  return covariance;
}

TVector TZRNaiveBayesModel::Scores(std::span<const Real> AFeatures) const {
  TVector scores = FClasses;
  TVector offset(AFeatures.size());
  TVector rotated(AFeatures.size());
  for (std::size_t k = 0; k < ClassCount(); ++k) {
    for (std::size_t i = 0; i < offset.size(); ++i) offset[i] = FAvg[k][i] - AFeatures[i];
    std::ranges::fill(rotated, 0.0);
    kernels::AddRowSums(
        kernels::tmProduct, [&](std::size_t ARow) { return kernels::TRow(FCovRotateMats[k][ARow]); }, offset, rotated);
    Real score = scores[k];
    for (std::size_t i = 0; i < rotated.size(); ++i) score += rotated[i] * rotated[i] * FInvEigenValues[k][i];
    scores[k] = score;
  }
  return scores;
}

}  // namespace zerith
