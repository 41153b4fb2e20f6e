#include "classifiers/models/ZRKNearestNeighbor.h"

#include <cmath>
#include <limits>

#include "classifiers/core/Kernels.h"
#include "classifiers/core/Registration.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

struct TZRKNNDistanceItem {
  Real FDistance;  // squared
  Integer FResult;
};

/// The nearest samples seen so far, nearest first.
class TZRKNNDistanceList : public TList<TZRKNNDistanceItem> {
 public:
  explicit TZRKNNDistanceList(Integer ALimit) : FLimit(ALimit) {}

  void AddDistance(Integer AResult, Real ADistance) {
    if (!(ADistance <= FReach)) return;  // also for NaN
    if (Count() == FLimit) FItems.pop_back();
    FItems.insert(FItems.begin() + FindIndex(ADistance), {ADistance, AResult});
    if (Count() == FLimit) FReach = FItems.back().FDistance;
  }

 private:
  // A newcomer goes ahead of entries at the same distance, so the later sample wins a tie.
  std::ptrdiff_t FindIndex(Real ADistance) const {
    return std::ranges::lower_bound(FItems, ADistance, {}, &TZRKNNDistanceItem::FDistance) - FItems.begin();
  }

  Integer FLimit;
  /// The largest distance that can still enter the list.
  Real FReach = std::numeric_limits<Real>::infinity();
};

}  // namespace

void TZRKNearestNeighbor::Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBuffer>& AResposes,
                                bool AUpdate) {
  const auto samples = PairSamples(ATraingFeatures, AResposes);
  if (!AUpdate) Clear();
  for (const auto& [features, response] : samples) {
    FTrainResults.AddResult(FLabels.AddLabel(response), {features.begin(), features.end()});
  }
}

void TZRKNearestNeighbor::Predict(const Ref<IDRRealBuffer>& AFeatures) {
  const auto features = Require(*this, AFeatures, "the features").Values();
  const bool trained = FTrainResults.Count() > 0;
  if (trained && FK < 1) Fail<EListError>(*this, "list index out of bounds: K is ", FK, " and must be at least 1");

  const auto result = Classify(features);
  const bool undecided = trained && result->Count() == 0;
  Announce(FOnResult, AFeatures, *result, undecided ? std::nullopt : std::optional(result->ResultClass()));
}

Ref<TZRKNearestNeighborResult> TZRKNearestNeighbor::Classify(std::span<const Real> AFeatures) const {
  const auto& samples = FTrainResults.FItems;
  TZRKNNDistanceList nearest(FK);
  kernels::ForEachRowSum(
      kernels::tmSquaredDifference, samples.size(),
      [&](std::size_t ASample) { return kernels::TRow(samples[ASample].FTraingData); }, AFeatures,
      [&](std::size_t ASample, Real ADistance) { nearest.AddDistance(samples[ASample].FResult, ADistance); });

  std::vector<Integer> votes(FLabels.Values().size());
  for (const auto& neighbor : nearest) ++votes[static_cast<std::size_t>(neighbor.FResult)];

  auto result = std::make_shared<TZRKNearestNeighborResult>();
  result->FItems.reserve(static_cast<std::size_t>(nearest.Count()));
  for (const auto& [distance, labelIndex] : nearest) {
    const Real label = FLabels.Items(labelIndex);
    result->FItems.emplace_back(label, std::sqrt(distance));
    if (const Integer count = votes[static_cast<std::size_t>(labelIndex)]; count > result->FMajorityCount) {
      result->FMajorityCount = count;
      result->FResultClass = label;
    }
  }
  return result;
}

void TZRKNearestNeighbor::ReadTrainedData(TReader& AReader) {
  AReader.ReadListBegin();
  TZRLabels labels = TZRLabels::FromStored(AReader.ReadFloatList());
  TZRKNearestNeighborTrainData samples;
  AReader.ReadListBegin();
  while (!AReader.EndOfList()) {
    const Integer labelIndex = AReader.ReadInteger();
    if (labelIndex < 0 || labelIndex >= labels.Count()) {
      Fail<EReadError>(*this, "a stored sample has the label index ", labelIndex, ", with ", labels.Count(), " labels");
    }
    samples.AddResult(labelIndex, AReader.ReadFloats(AReader.ReadCount()));
  }
  AReader.ReadListEnd();
  AReader.ReadListEnd();

  FLabels = std::move(labels);
  FTrainResults = std::move(samples);
}

void TZRKNearestNeighbor::WriteTrainedData(TWriter& AWriter) const {
  AWriter.WriteListBegin();
  AWriter.WriteFloatList(FLabels.Values());
  AWriter.WriteListBegin();
  for (const auto& [labelIndex, values] : FTrainResults) {
    AWriter.WriteInteger(labelIndex);
    AWriter.WriteCount(values.size());
    AWriter.WriteFloats(values);
  }
  AWriter.WriteListEnd();
  AWriter.WriteListEnd();
}

const TPropertyTable& TZRKNearestNeighbor::PublishedProperties() const {
  using T = TZRKNearestNeighbor;
  static const TPropertyTable table = Publish<T>(
      TZRTrainableBasicClassifier::PublishedProperties(),
      {ValueProperty("K", &T::K, &T::SetK, kDefaultK), EventProperty("OnResult", &T::OnResult, &T::SetOnResult)});
  return table;
}

void ZRKNearestNeighbor::RegisterPkg() { RegisterOnPalette<TZRKNearestNeighbor>(); }

}  // namespace zerith
