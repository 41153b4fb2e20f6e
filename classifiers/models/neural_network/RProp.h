#pragma once

#include <limits>

#include "classifiers/models/neural_network/Trainer.h"

namespace zerith {

/// The step sizes of resilient propagation. The setters take any value.
class ZERITH_EXPORT TZRNeuralNetworkTrainingDeltaWeights : public TZRNeuralNetworkTrainingBasicWeights {
 public:
  using TZRNeuralNetworkTrainingBasicWeights::TZRNeuralNetworkTrainingBasicWeights;

  /// The size of every weight's first step; 0.1 at first.
  Real Initial() const { return FInitial; }
  void SetInitial(Real AValue) { FLock->SetValue(FInitial, AValue, *this); }

  /// The factor on a step size while the gradient keeps its sign; 1.2 at first.
  Real Plus() const { return FPlus; }
  void SetPlus(Real AValue) { FLock->SetValue(FPlus, AValue, *this); }

  /// The factor on a step size when the sign flips; 0.5 at first.
  Real Minus() const { return FMinus; }
  void SetMinus(Real AValue) { FLock->SetValue(FMinus, AValue, *this); }

  /// The least that a step size shrinks to; 5e-324 at first.
  Real Min() const { return FMin; }
  void SetMin(Real AValue) { FLock->SetValue(FMin, AValue, *this); }

  /// The most that a step size grows to; 50.0 at first.
  Real Max() const { return FMax; }
  void SetMax(Real AValue) { FLock->SetValue(FMax, AValue, *this); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  Real FInitial = 0.1;
  Real FPlus = 1.2;
  Real FMinus = 0.5;
  Real FMin = std::numeric_limits<Real>::denorm_min();
  Real FMax = 50.0;
};

/// Trains by resilient propagation: it sums the gradients over a window of 32768 / inputs samples, then moves every
/// weight downhill by a step of its own, whatever the gradient's magnitude.
///
/// The error of an epoch is the root of the weighted mean of the squared errors of the output axons.
class ZERITH_EXPORT TZRNeuralNetworkRPropTrain : public TZRNeuralNetworkTrain {
 public:
  explicit TZRNeuralNetworkRPropTrain(TComponent* AOwner = nullptr) : TZRNeuralNetworkTrain(AOwner) {}

  TZRNeuralNetworkTrainingDeltaWeights& Weights() { return FWeights; }
  const TZRNeuralNetworkTrainingDeltaWeights& Weights() const { return FWeights; }
  void SetWeights(const TZRNeuralNetworkTrainingDeltaWeights& AValue) { FWeights.Assign(AValue); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  Integer IntTrain(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBufferArray>& AResposes,
                   const Ref<IDRRealBuffer>& AWeights) override;
  bool GetInitWeights() const override { return FWeights.Init(); }

  TZRNeuralNetworkTrainingDeltaWeights FWeights{this, FLock};
};

}  // namespace zerith
