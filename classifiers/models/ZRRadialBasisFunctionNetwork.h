#pragma once

#include <functional>

#include "classifiers/core/ZRBasicClassifier.h"
#include "classifiers/models/radial_basis/Neurons.h"

namespace zerith {

/// While enabled, names a category whose samples shrink other prototypes but never become one.
class ZERITH_EXPORT TZRRadialBasisFunctionBackground : public TKMOptionalDisabledPersistent {
 public:
  using TKMOptionalDisabledPersistent::TKMOptionalDisabledPersistent;

  /// 0.0 at first.
  Real Category() const { return FCategory; }
  void SetCategory(Real AValue) { FLock->SetValue(FCategory, AValue, *this); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  Real FCategory = 0.0;
};

using TZRRadialBasisFunctionResultEvent =
    std::function<void(TObject& ASender, const Ref<IDRRealBuffer>& AFeatures, TZRRadialBasisFunctionResult& AResult)>;

/// Classifies by the nearest prototype whose influence field holds the input, and stays silent where none does.
///
/// Distances are city-block distances over the values that both vectors have. Settings apply to later training and
/// never touch a stored prototype. Calls on one instance must not overlap.
class ZERITH_EXPORT TZRRadialBasisFunctionNetwork : public TZRTrainableBasicClassifier {
 public:
  explicit TZRRadialBasisFunctionNetwork(TComponent* AOwner = nullptr) : TZRTrainableBasicClassifier(AOwner) {}

  /// The least field of a prototype that is made inside another category's field; 2.0 at first.
  Real MinInfluenceField() const { return FMinInfluenceField; }
  Real GetQH_MinInfluenceField() const { return MinInfluenceField(); }
  void SetMinInfluenceField(Real AValue) { FLock->SetValue(FMinInfluenceField, AValue, *this); }

  /// The field of a prototype that is made where no other fires; 4000.0 at first.
  Real MaxInfluenceField() const { return FMaxInfluenceField; }
  Real GetQH_MaxInfluenceField() const { return MaxInfluenceField(); }
  void SetMaxInfluenceField(Real AValue) { FLock->SetValue(FMaxInfluenceField, AValue, *this); }

  TZRRadialBasisFunctionBackground& Background() { return FBackground; }
  const TZRRadialBasisFunctionBackground& Background() const { return FBackground; }
  void SetBackground(const TZRRadialBasisFunctionBackground& AValue) { FBackground.Assign(AValue); }

  /// Raised once per prediction, also when nothing fires, before the category is sent.
  TZRRadialBasisFunctionResultEvent OnResult() const { return FOnResult.Get(); }
  void SetOnResult(TZRRadialBasisFunctionResultEvent AValue) { FLock->SetEvent(FOnResult, std::move(AValue)); }

  TZRRadialBasisFunctionNeurons& Neurons() { return FNeurons; }
  const TZRRadialBasisFunctionNeurons& Neurons() const { return FNeurons; }
  TZRRadialBasisFunctionNeurons& GetQH_Neurons() { return Neurons(); }

  /// Forgets every prototype.
  void Clear() { FNeurons.Clear(); }

  /// Learns one sample. Every prototype of another category that fires for it shrinks to its distance. The sample
  /// becomes a prototype if there was such a conflict or if nothing fired.
  void Train(const Ref<IDRRealBuffer>& ATraingFeatures, Real ACategory);

  /// Learns, once each and in order, as many samples as there are both features and responses for.
  void Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBuffer>& AResposes,
             bool AUpdate) override;
  using TZRTrainableBasicClassifier::Train;

  /// Raises OnResult, then, unless the result is empty, sends the category of its first entry on ClassOutputPin.
  void Predict(const Ref<IDRRealBuffer>& AFeatures);

  const TPropertyTable& PublishedProperties() const override;

 protected:
  void IntProcess(const Ref<IDRRealBuffer>& AFeatures) override { Predict(AFeatures); }
  void ReadTrainedData(TReader& AReader) override;
  void WriteTrainedData(TWriter& AWriter) const override;

  Real FMaxInfluenceField = 4000.0;
  Real FMinInfluenceField = 2.0;
  TZRRadialBasisFunctionBackground FBackground{this, FLock};
  TEventField<TZRRadialBasisFunctionResultEvent> FOnResult;
  TZRRadialBasisFunctionNeurons FNeurons;

 private:
  template <class TVisit>
  void ForEachFiring(std::span<const Real> AFeatures, TVisit AVisit);
  void Learn(std::span<const Real> AFeatures, Real ACategory);
};

namespace ZRRadialBasisFunctionNetwork {

/// Puts the classifier on the palette, which lets a form reader make it.
ZERITH_EXPORT void RegisterPkg();

}  // namespace ZRRadialBasisFunctionNetwork
}  // namespace zerith
