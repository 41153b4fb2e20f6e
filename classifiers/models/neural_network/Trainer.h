#pragma once

#include <functional>
#include <memory>
#include <span>

#include "basic/ZRPropertyTypes.h"
#include "classifiers/core/ZRStreamTypes.h"
#include "platform/dravenor/Component.h"
#include "platform/dravenor/Exceptions.h"

namespace zerith {

class TZRNeuralNetwork;
class TZRTrainingRun;

/// The setting that both trainers share.
class ZERITH_EXPORT TZRNeuralNetworkTrainingBasicWeights : public TKMPersistentNotify {
 public:
  using TKMPersistentNotify::TKMPersistentNotify;

  /// Whether a run starts from new random weights rather than from the network's. True at first.
  bool Init() const { return FInit; }
  void SetInit(bool AValue) { FLock->SetValue(FInit, AValue, *this); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  bool FInit = true;
};

/// The base of the components that train a TZRNeuralNetwork.
///
/// A run sizes the layers that size themselves, standardises the inputs, maps each output's targets
/// onto the axon range, and then runs epochs in the caller's thread until the termination criteria stop it.
class ZERITH_EXPORT TZRNeuralNetworkTrain : public TKMComponent {
 public:
  ~TZRNeuralNetworkTrain() override;

  /// The network to train, which the trainer does not own. Becomes null when that network is destroyed.
  TZRNeuralNetwork* NeuralNetwork() const { return FNeuralNetwork; }
  void SetNeuralNetwork(TZRNeuralNetwork* AValue);

  TZRTerminationCriteria& TerminationCriteria() { return FTerminationCriteria; }
  const TZRTerminationCriteria& TerminationCriteria() const { return FTerminationCriteria; }
  void SetTerminationCriteria(const TZRTerminationCriteria& AValue) { FTerminationCriteria.Assign(AValue); }

  /// Whether a run first scales the sample weights to sum 1, in the caller's own buffer. A negative weight then throws
  /// EDRException. False at first.
  bool NormalizeTrainingWeights() const { return FNormalizeTrainingWeights; }
  void SetNormalizeTrainingWeights(bool AValue) { FNormalizeTrainingWeights = AValue; }

  /// Raised after every epoch. With ttEpsilon the scale ends at 1000 and the value is an estimate, which may fall back
  /// and may leave the scale at either end; without, it counts epochs up to MaxIteration.
  ///
  /// The handler may predict and may change the criteria. If it detaches, reshapes or destroys the network, or
  /// destroys the trainer, the run ends with EInvalidOperation; if it leaves criteria that can never stop, with
  /// EArgumentException.
  TKMProgressEvent OnProgress() const { return FOnProgress.Get(); }
  void SetOnProgress(TKMProgressEvent AValue) { FLock->SetEvent(FOnProgress, std::move(AValue)); }

  /// Ignores whatever arrives: only a call of Train trains the network.
  TPFZRRealTrainingSinkPin& InputPin() { return *FInputPin; }

  /// Carries the same reports as OnProgress, just after it.
  TPFIntRangedSourcePin& ProgressPin() { return FProgressPin; }

  /// Trains on sample i = features i, targets i, weight i, as far as features and targets both go, and returns the
  /// number of epochs run; 0 without a network. What a shorter feature vector lacks counts as 0.0. Outputs beyond a
  /// target vector, and targets beyond the outputs, take no part. The epochs work on a copy of the samples and
  /// weights, so changing the caller's once they have begun has no effect.
  ///
  /// Throws EArgumentException, with nothing changed, for: no samples, features or targets; a value that is not finite
  /// or too large to scale; too few weights; features that do not fit a fixed Size; criteria that can never stop.
  /// Throws EDRException when training diverges; the weights are then of no use, and may be NaN, until a load or a
  /// run with Init replaces them.
  Integer Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBufferArray>& AResposes,
                const Ref<IDRRealBuffer>& AWeights);

  /// Every sample has the weight 1.0.
  Integer Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBufferArray>& AResposes);

  /// Each response is the target of the first output, and every sample has the weight 1.0.
  Integer Train(const Ref<IZRTrainingDataArray>& AData);

  /// These two work on copies of their data.
  Integer Train(std::span<const Ref<IDRRealBuffer>> ATraingFeatures, std::span<const Ref<IDRRealBuffer>> AResposes);
  Integer Train(std::span<const Ref<IDRRealBuffer>> ATraingFeatures, std::span<const Ref<IDRRealBuffer>> AResposes,
                std::span<const Real> AWeights);

  const TPropertyTable& PublishedProperties() const override;

 protected:
  explicit TZRNeuralNetworkTrain(TComponent* AOwner = nullptr);

  /// Does the work of every Train.
  virtual Integer IntTrain(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBufferArray>& AResposes,
                           const Ref<IDRRealBuffer>& AWeights) = 0;

  /// Whether PrepareTrain draws new weights.
  virtual bool GetInitWeights() const = 0;

  /// Refuses unusable data, then makes the attached network fit them, through the five steps below.
  void PrepareTrain(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBufferArray>& AResposes,
                    const Ref<IDRRealBuffer>& AWeights);
  void NormalizeSampleWeights(const Ref<IDRRealBuffer>& AWeights);
  void ScaleInputs(const Ref<IDRRealBufferArray>& ATraingFeatures);
  void ScaleOutputs(const Ref<IDRRealBufferArray>& AResposes);
  /// Throws EDRException for a target that the network's present scaling maps outside the axon range. An output
  /// whose slope is 0 takes no target but its offset.
  void CheckOutputs(const Ref<IDRRealBufferArray>& AResposes);
  void IntInitWeights();

  /// Reports that AIteration epochs have run, the last of which changed the error by AError.
  void ReportProgress(Integer AIteration, Real AError);

  static TPFNotifyStates InputDispatchOperation(TPFPin&, const TGUID&, const Ref<IPFNotifyOperation>&,
                                                TPFNotifyStates) {
    return {};
  }

  TZRTerminationCriteria FTerminationCriteria{this, FLock};
  std::unique_ptr<TPFZRRealTrainingSinkPin> FInputPin;
  TPFIntRangedSourcePin FProgressPin{this};
  TZRNeuralNetwork* FNeuralNetwork = nullptr;
  /// A subclass clears these to keep the network's scaling.
  bool FScaleInputs = true;
  bool FScaleOutputs = true;
  bool FNormalizeTrainingWeights = false;
  TEventField<TKMProgressEvent> FOnProgress;
  /// The change of the error at which the progress scale starts; while negative, the next report sets it.
  Real FMaxError = 0.0;

 private:
  friend class TZRTrainingRun;

  TZRNeuralNetwork& AttachedNetwork() const;
  void RefuseUnusable(const IDRRealBufferArray& AFeatures, const IDRRealBufferArray& ATargets,
                      const IDRRealBuffer& AWeights) const;
  void RefuseEndlessCriteria() const;
};

}  // namespace zerith
