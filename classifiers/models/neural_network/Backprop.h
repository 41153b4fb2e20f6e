#pragma once

#include "classifiers/models/neural_network/Trainer.h"

namespace zerith {

/// The settings of back-propagation. Both start at 0.1. A setter stores 1e-7 for exactly 0, brings other values into
/// the range 0 to 1, and throws EArgumentException for NaN.
class ZERITH_EXPORT TZRNeuralNetworkTrainingWeights : public TZRNeuralNetworkTrainingBasicWeights {
 public:
  using TZRNeuralNetworkTrainingBasicWeights::TZRNeuralNetworkTrainingBasicWeights;

  /// The share of a weight's last change that goes into its next.
  Real Moment() const { return FMoment; }
  void SetMoment(Real AValue) { StoreShare(FMoment, AValue); }

  /// The learning rate.
  Real Scale() const { return FScale; }
  void SetScale(Real AValue) { StoreShare(FScale, AValue); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  Real FScale = 0.1;
  Real FMoment = 0.1;

 private:
  void StoreShare(Real& AField, Real AValue);
};

/// Trains by online back-propagation with momentum: each epoch visits the samples in a newly shuffled order and
/// changes every weight after each.
///
/// The error of an epoch is the root of the weighted sum of the squared errors of the output axons.
class ZERITH_EXPORT TZRNeuralNetworkBackpropTrain : public TZRNeuralNetworkTrain {
 public:
  explicit TZRNeuralNetworkBackpropTrain(TComponent* AOwner = nullptr) : TZRNeuralNetworkTrain(AOwner) {}

  TZRNeuralNetworkTrainingWeights& Weights() { return FWeights; }
  const TZRNeuralNetworkTrainingWeights& Weights() const { return FWeights; }
  void SetWeights(const TZRNeuralNetworkTrainingWeights& AValue) { FWeights.Assign(AValue); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  Integer IntTrain(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBufferArray>& AResposes,
                   const Ref<IDRRealBuffer>& AWeights) override;
  bool GetInitWeights() const override { return FWeights.Init(); }

  TZRNeuralNetworkTrainingWeights FWeights{this, FLock};
};

}  // namespace zerith
