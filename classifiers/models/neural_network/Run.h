#pragma once

#include <span>
#include <vector>

#include "classifiers/models/neural_network/Access.h"
#include "classifiers/models/neural_network/Trainer.h"

namespace zerith {

/// Notices that a handler has taken the ground from under a training run. Internal to the package.
class TZRRunGuard {
 public:
  /// The trainer must have a network.
  explicit TZRRunGuard(const TZRNeuralNetworkTrain& ATrainer)
      : FTrainer(ATrainer),
        FTrainerLifetime(ATrainer.Lifetime()),
        FNetwork(ATrainer.NeuralNetwork()),
        FWatch(TZRNetworkAccess(*ATrainer.NeuralNetwork()).Watch()) {}

  /// Throws EInvalidOperation unless the trainer lives and is attached to the same network in the same shape.
  void Check() const;

  const TZRShapeWatch& Watch() const { return FWatch; }

 private:
  const TZRNeuralNetworkTrain& FTrainer;
  TLifetime FTrainerLifetime;
  const TZRNeuralNetwork* FNetwork;
  TZRShapeWatch FWatch;
};

/// One call of IntTrain on a prepared network: the samples, and the epoch loop that both trainers share. Internal to
/// the package.
class TZRTrainingRun : public TObject {
 public:
  /// Runs epochs until the criteria stop it, and returns how many.
  Integer Run();

 protected:
  /// The run's own copy, out of reach of the handlers.
  struct TSample {
    /// One per input.
    std::vector<Real> Features;
    /// At most one per output.
    std::vector<Real> Targets;
    Real Weight;
  };

  TZRTrainingRun(TZRNeuralNetworkTrain& ATrainer, const IDRRealBufferArray& AFeatures,
                 const IDRRealBufferArray& ATargets, const IDRRealBuffer& AWeights);

  /// Trains on every sample once and returns the square of the epoch's error. Must check FGuard after anything that
  /// can call a handler.
  virtual Real RunEpoch() = 0;

  /// Sets each output's error signal to AShare times what its axon lacks of the target, or 0 where there is no
  /// target. Returns AShare times the sum of the squared differences.
  Real OutputErrors(const TSample& ASample, std::span<const Real> AAxons, Real AShare, std::span<Real> AErrors) const;

  /// Sets AErrors, the error signals of the layer before ALayer, from ALayer's gradients and present weights.
  void PassErrorsBack(std::size_t ALayer, std::span<const Real> AGradients, std::span<Real> AErrors) const;

  const TZRNetworkAccess FNetwork;
  const TZRRunGuard FGuard;
  std::vector<TSample> FSamples;

 private:
  bool MayRunAnother(Integer AEpochs) const;
  bool HasSettled(Real AChange) const;
  void Report(Integer AEpochs, Real AChange);
  bool WeightsAreFinite() const;

  TZRNeuralNetworkTrain& FTrainer;
  /// Per layer, its weight rows. They stay in place for as long as the guard holds.
  std::vector<std::vector<std::span<const Real>>> FWeightRows;
};

}  // namespace zerith
