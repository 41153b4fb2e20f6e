#include "classifiers/models/ZRNaiveBayes.h"

#include "classifiers/core/Finite.h"
#include "classifiers/core/Registration.h"
#include "platform/framework/Property.h"

namespace zerith {

void TZRNaiveBayes::Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBuffer>& AResposes,
                          bool AUpdate) {
  const auto samples = PairSamples(ATraingFeatures, AResposes);
  if (samples.empty()) {
    if (!AUpdate) Clear();
    return;
  }
  const std::size_t featureCount = CheckedFeatureCount(samples, AUpdate);
  TZRNaiveBayesModel model = AUpdate ? Model() : TZRNaiveBayesModel();
  model.AddSamples(samples, featureCount);
  model.FitClasses();
  Model() = std::move(model);
}

std::size_t TZRNaiveBayes::CheckedFeatureCount(std::span<const TZRSample> ASamples, bool AUpdate) const {
  std::size_t longest = 0;
  for (std::size_t i = 0; i < ASamples.size(); ++i) {
    const auto& [features, response] = ASamples[i];
    if (!AllFinite(features) || !std::isfinite(response))
      Fail(*this, "sample ", i, " holds a value that is not finite");
    longest = std::max(longest, features.size());
  }
  if (longest == 0) Fail(*this, "all ", ASamples.size(), " samples are empty");
  if (AUpdate && ClassCount() > 0 && longest != FeatureCount()) {
    Fail(*this, "got an update with ", longest, " features, the model has ", FeatureCount());
  }
  return longest;
}

void TZRNaiveBayes::Predict(const Ref<IDRRealBuffer>& AFeatures) {
  const auto features = Require(*this, AFeatures, "the features").Values();
  if (ClassCount() > 0 && features.size() > FeatureCount()) {
    Fail(*this, "got ", features.size(), " features, the model has ", FeatureCount());
  }

  const auto scores = std::make_shared<TDRRealBuffer>(Scores(features));
  const auto result = std::make_shared<TZRNaiveBayesResult>();
  result->FItems.reserve(ClassCount());
  std::optional<Real> winner;
  Real best = kZRHuge;
  for (std::size_t k = 0; const Real score : scores->Values()) {
    const Real label = FLabels.Values()[k++];
    result->FItems.emplace_back(label, score);
    if (score < best) {
      best = score;
      winner = result->FResultClass = label;
    }
  }
  Announce(FOnResult, AFeatures, *result, winner, FOutputPin.get(), scores);
}

void TZRNaiveBayes::ReadTrainedData(TReader& AReader) { Model() = ReadModel(AReader); }

void TZRNaiveBayes::WriteTrainedData(TWriter& AWriter) const { WriteModel(AWriter); }

const TPropertyTable& TZRNaiveBayes::PublishedProperties() const {
  using T = TZRNaiveBayes;
  static const TPropertyTable table = Publish<T>(TZRTrainableBasicClassifier::PublishedProperties(),
                                                 {EventProperty("OnResult", &T::OnResult, &T::SetOnResult)});
  return table;
}

void ZRNaiveBayes::RegisterPkg() { RegisterOnPalette<TZRNaiveBayes>(); }

}  // namespace zerith
