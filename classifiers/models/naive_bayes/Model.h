#pragma once

#include <span>
#include <vector>

#include "classifiers/core/ZRBasicClassifier.h"

namespace zerith {

/// The trained state of a TZRNaiveBayes. Internal to the package. It is a value, so that training and loading can build
/// a new one aside and commit it whole, and a base of the classifier, so that subclasses find its arrays as fields.
///
/// Every array has one entry per label. Each entry has FeatureCount values, or that many rows of that many values.
class ZERITH_EXPORT TZRNaiveBayesModel {
 public:
  using TVector = std::vector<Real>;
  using TMatrix = std::vector<TVector>;

  std::size_t ClassCount() const { return FClasses.size(); }
  std::size_t FeatureCount() const { return FCount.empty() ? 0 : FCount.front().size(); }

  /// Adds the samples to the counts and sums, making a class for each new label. FitClasses must follow.
  void AddSamples(std::span<const TZRSample> ASamples, std::size_t AFeatureCount);

  /// Derives every class's mean, eigen-decomposition and log-determinant from its counts and sums.
  void FitClasses();

  /// One score per class, for at most FeatureCount features.
  TVector Scores(std::span<const Real> AFeatures) const;

  static TZRNaiveBayesModel ReadModel(TReader& AReader);
  void WriteModel(TWriter& AWriter) const;

  TZRLabels FLabels;
  std::vector<std::vector<Integer>> FCount;
  std::vector<TVector> FSum;
  std::vector<TVector> FAvg;
  std::vector<TVector> FInvEigenValues;
  std::vector<TMatrix> FProductSum;
  /// One eigenvector per row, in the order of the eigenvalues.
  std::vector<TMatrix> FCovRotateMats;
  /// The logarithm of each covariance matrix's determinant.
  TVector FClasses;

 private:
  void GrowToLabels(std::size_t AFeatureCount);
  void Accumulate(std::size_t AClass, std::span<const std::span<const Real>> ASamples);
  TMatrix Covariance(std::size_t AClass) const;
  void FitClass(std::size_t AClass);
};

}  // namespace zerith
