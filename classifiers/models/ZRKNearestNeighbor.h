#pragma once

#include <functional>
#include <vector>

#include "classifiers/core/ZRBasicClassifier.h"
#include "platform/dravenor/ObjectList.h"

namespace zerith {

/// One of the nearest samples.
class TZRKNearestNeighborResultItem {
 public:
  TZRKNearestNeighborResultItem(Real AResult, Real ADistance) : FResult(AResult), FDistance(ADistance) {}

  /// The sample's label.
  Real Result() const { return FResult; }
  Real GetQH_Result() const { return Result(); }

  /// The sample's Euclidean distance from the input.
  Real Distance() const { return FDistance; }
  Real GetQH_Distance() const { return Distance(); }

 protected:
  Real FResult;
  Real FDistance;
};

/// Keeps a TZRKNearestNeighborResult alive.
class ZERITH_EXPORT IZRKNearestNeighborResult : public IInterface {
 public:
  static constexpr TGUID GUID{"{0FFFD799-74E3-4654-9F3C-2FD526B7CDCC}"};
};

/// The nearest samples, nearest first, and the outcome of their vote. A handler keeps it with shared_from_this.
class ZERITH_EXPORT TZRKNearestNeighborResult
    : public TKMObjectList<TZRKNearestNeighborResult, TZRKNearestNeighborResultItem>,
      public IZRKNearestNeighborResult {
 public:
  /// The label with the most votes; of several, the one with the nearest member. 0.0 when the list is empty.
  Real ResultClass() const { return FResultClass; }
  Real GetQH_ResultClass() const { return ResultClass(); }

  /// The number of votes for ResultClass.
  Integer MajorityCount() const { return FMajorityCount; }
  Integer GetQH_MajorityCount() const { return MajorityCount(); }

 protected:
  friend class TZRKNearestNeighbor;

  Real FResultClass = 0.0;
  Integer FMajorityCount = 0;
};

using TZRKNearestNeighborResultEvent =
    std::function<void(TObject& ASender, const Ref<IDRRealBuffer>& AFeatures, TZRKNearestNeighborResult& AResult)>;

/// One stored sample.
struct TZRKNearestNeighborTrainDataItem {
  /// The index of its label.
  Integer FResult;
  std::vector<Real> FTraingData;
};

/// The stored samples, in the order of their arrival.
class TZRKNearestNeighborTrainData : public TList<TZRKNearestNeighborTrainDataItem> {
 protected:
  friend class TZRKNearestNeighbor;

  void AddResult(Integer AResult, std::vector<Real> AFeatures) { FItems.push_back({AResult, std::move(AFeatures)}); }
  void Clear() { FItems = decltype(FItems)(); }
};

/// Classifies by majority vote among the K stored samples nearest to the input.
///
/// Training keeps a copy of every sample. A distance covers the values that the sample and the input both have.
/// Of samples at the same distance the one stored later counts as nearer. Calls on one instance must not overlap.
class ZERITH_EXPORT TZRKNearestNeighbor : public TZRTrainableBasicClassifier {
 public:
  explicit TZRKNearestNeighbor(TComponent* AOwner = nullptr) : TZRTrainableBasicClassifier(AOwner) {}

  /// How many samples vote; 10 at first.
  Integer K() const { return FK; }
  void SetK(Integer AValue) { FLock->SetValue(FK, AValue, *this); }

  /// Raised once per prediction, before the label is sent.
  TZRKNearestNeighborResultEvent OnResult() const { return FOnResult.Get(); }
  void SetOnResult(TZRKNearestNeighborResultEvent AValue) { FLock->SetEvent(FOnResult, std::move(AValue)); }

  /// Forgets the samples. Their labels stay known, and are saved with later samples.
  void Clear() { FTrainResults.Clear(); }

  /// Stores as many samples as there are both features and responses for.
  void Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBuffer>& AResposes,
             bool AUpdate) override;
  using TZRTrainableBasicClassifier::Train;

  /// Raises OnResult, then sends the winning label on ClassOutputPin; with no sample stored that is 0.0.
  ///
  /// A sample whose distance is NaN does not vote; when that leaves none, the result is empty and nothing is sent.
  /// Throws EListError when samples are stored and K is below 1.
  void Predict(const Ref<IDRRealBuffer>& AFeatures);

  const TPropertyTable& PublishedProperties() const override;

 protected:
  static constexpr Integer kDefaultK = 10;

  void IntProcess(const Ref<IDRRealBuffer>& AFeatures) override { Predict(AFeatures); }
  void ReadTrainedData(TReader& AReader) override;
  void WriteTrainedData(TWriter& AWriter) const override;

  Integer FK = kDefaultK;
  TEventField<TZRKNearestNeighborResultEvent> FOnResult;
  TZRKNearestNeighborTrainData FTrainResults;
  TZRLabels FLabels;

 private:
  Ref<TZRKNearestNeighborResult> Classify(std::span<const Real> AFeatures) const;
};

namespace ZRKNearestNeighbor {

/// Puts the classifier on the palette, which lets a form reader make it.
ZERITH_EXPORT void RegisterPkg();

}  // namespace ZRKNearestNeighbor
}  // namespace zerith
