#pragma once

#include <memory>
#include <vector>

#include "classifiers/core/ZRStreamTypes.h"
#include "platform/dravenor/Component.h"

namespace zerith {

/// Collects feature vectors and responses from two pins and sends them on as training samples.
///
/// The n-th vector is paired with the n-th response, however their arrivals interleave. The two pins, Clear and Train
/// may be used from different threads.
class ZERITH_EXPORT TZRTrainingData : public TKMComponent {
 public:
  explicit TZRTrainingData(TComponent* AOwner = nullptr);

  /// Keeps a copy of every vector that arrives.
  TPFZRRealFeaturesSinkPin& FeaturesInputPin() { return *FFeaturesInputPin; }
  TPFRealSinkPin& ResposeInputPin() { return *FResposeInputPin; }
  TPFZRRealTrainingSourcePin& OutputPin() { return *FOutputPin; }

  /// Forgets everything collected.
  void Clear();

  /// Sends every complete pair on OutputPin, in one operation and with no lock held. Everything collected stays, so a
  /// second call sends the same samples again. What a receiver throws passes to the caller.
  void Train(bool AUpdate);

  const TPropertyTable& PublishedProperties() const override;

 protected:
  static TPFNotifyStates OutputDispatchOperation(TPFPin&, const TGUID&, const Ref<IPFNotifyOperation>&,
                                                 TPFNotifyStates) {
    return {};
  }
  TPFNotifyStates FeaturesDispatchOperation(TPFPin& ASender, const TGUID& ADataType,
                                            const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates AState);
  void DoResponses(TPFPin& ASender, Real AValue);

  std::vector<Ref<IDRRealBuffer>> FFeatures;
  /// Its size is a capacity: only the first FCountResponses values are responses.
  Ref<IDRRealBuffer> FResponses;
  Cardinal FCountResponses = 0;
  std::unique_ptr<TPFZRRealTrainingSourcePin> FOutputPin;
  std::unique_ptr<TPFZRRealFeaturesSinkPin> FFeaturesInputPin;
  std::unique_ptr<TPFRealSinkPin> FResposeInputPin;

 private:
  Ref<IZRTrainingDataArray> CompletePairs() const;
};

namespace ZRTrainingData {

/// Puts the collector on the palette, which lets a form reader make it.
ZERITH_EXPORT void RegisterPkg();

}  // namespace ZRTrainingData
}  // namespace zerith
