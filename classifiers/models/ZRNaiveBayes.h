#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "classifiers/core/ZRBasicClassifier.h"
#include "classifiers/models/naive_bayes/Model.h"
#include "platform/dravenor/Exceptions.h"
#include "platform/dravenor/ObjectList.h"

namespace zerith {

/// How well one class fits an input.
class TZRNaiveBayesClass {
 public:
  TZRNaiveBayesClass(Real AResultClass, Real AProbability) : FResultClass(AResultClass), FProbability(AProbability) {}

  /// The class's label.
  Real ResultClass() const { return FResultClass; }
  Real GetQH_ResultClass() const { return ResultClass(); }

  /// The class's score. Despite the name it is no probability: smaller is better.
  Real Probability() const { return FProbability; }
  Real GetQH_Probability() const { return Probability(); }

 protected:
  Real FResultClass;
  Real FProbability;
};

/// Keeps a TZRNaiveBayesResult alive.
class ZERITH_EXPORT IZRNaiveBayesResult : public IInterface {
 public:
  static constexpr TGUID GUID{"{AA8CD0C4-6308-45B1-AD35-39DBEC42F7C6}"};
};

/// Every class with its score, in the order in which the labels were first met. A handler keeps it with
/// shared_from_this.
class ZERITH_EXPORT TZRNaiveBayesResult : public TKMObjectList<TZRNaiveBayesResult, TZRNaiveBayesClass>,
                                          public IZRNaiveBayesResult {
 public:
  /// The label of the first class with the smallest score; NaN when no class has a finite one.
  Real ResultClass() const { return FResultClass; }
  Real GetQH_ResultClass() const { return ResultClass(); }

  const TZRNaiveBayesClass& GetItems(Integer AIndex) const { return Items(AIndex); }

 protected:
  friend class TZRNaiveBayes;

  Real FResultClass = std::numeric_limits<Real>::quiet_NaN();
};

using TZRNaiveBayesResultEvent =
    std::function<void(TObject& ASender, const Ref<IDRRealBuffer>& AFeatures, TZRNaiveBayesResult& AResult)>;

/// Models each class as a Gaussian with mean m and full covariance matrix C, and gives an input x the class with the
/// smallest score ln det C + (x - m)' C^-1 (x - m). There are no class priors.
///
/// Training keeps sums, not samples, and needs Gatrix2.dll; predicting does not. Eigenvalues count as at least
/// 1.19e-7, and a determinant too small for a Real counts as e^-700, which blurs the classes' differences: rescale
/// the features when dozens of them have a tiny variance. Calls on one instance must not overlap.
class ZERITH_EXPORT TZRNaiveBayes : public TZRTrainableBasicClassifier, protected TZRNaiveBayesModel {
 public:
  explicit TZRNaiveBayes(TComponent* AOwner = nullptr) : TZRTrainableBasicClassifier(AOwner) {}

  /// Carries the scores of each prediction, in the order of the result's entries.
  TPFZRRealFeaturesSourcePin& OutputPin() { return *FOutputPin; }

  /// Raised once per prediction, before anything is sent.
  TZRNaiveBayesResultEvent OnResult() const { return FOnResult.Get(); }
  void SetOnResult(TZRNaiveBayesResultEvent AValue) { FLock->SetEvent(FOnResult, std::move(AValue)); }

  /// Forgets every class.
  void Clear() { Model() = {}; }

  /// Learns from as many samples as there are both features and responses for. The longest sample sets the feature
  /// count, and what a shorter one lacks counts as 0.0. An update gives the model of one training on all the samples.
  ///
  /// Throws EArgumentException for a value that is not finite or overflows the covariance, for a set of only empty
  /// samples, and for an update of another feature count; EDRDLLLoadError without Gatrix2.dll, and EDRException when
  /// that cannot make or decompose a matrix. The classifier is then as it was.
  void Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBuffer>& AResposes,
             bool AUpdate) override;
  using TZRTrainableBasicClassifier::Train;

  /// Raises OnResult, then sends the winning label on ClassOutputPin and the scores on OutputPin. With no winner, as
  /// before training, nothing is sent.
  ///
  /// A short input is scored on the features that it has. Throws EArgumentException for more than were trained.
  void Predict(const Ref<IDRRealBuffer>& AFeatures);

  const TPropertyTable& PublishedProperties() const override;

 protected:
  void IntProcess(const Ref<IDRRealBuffer>& AFeatures) override { Predict(AFeatures); }
  void ReadTrainedData(TReader& AReader) override;
  void WriteTrainedData(TWriter& AWriter) const override;

  std::unique_ptr<TPFZRRealFeaturesSourcePin> FOutputPin = MakeOutputPin();
  TEventField<TZRNaiveBayesResultEvent> FOnResult;

 private:
  TZRNaiveBayesModel& Model() { return *this; }
  std::size_t CheckedFeatureCount(std::span<const TZRSample> ASamples, bool AUpdate) const;
};

namespace ZRNaiveBayes {

/// Puts the classifier on the palette, which lets a form reader make it.
ZERITH_EXPORT void RegisterPkg();

}  // namespace ZRNaiveBayes
}  // namespace zerith
