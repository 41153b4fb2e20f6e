#include "classifiers/models/neural_network/Run.h"

#include <cmath>
#include <limits>

#include "classifiers/core/Finite.h"
#include "classifiers/core/Kernels.h"

namespace zerith {
namespace {

constexpr Real kNoReference = -1.0;

}  // namespace

void TZRRunGuard::Check() const {
  if (FTrainerLifetime.expired())
    throw EInvalidOperation("TZRNeuralNetworkTrain: a handler destroyed the trainer during its run");
  FWatch.Check();
  if (FTrainer.NeuralNetwork() != FNetwork)
    Fail<EInvalidOperation>(FTrainer, "a handler detached the network during a run");
}

TZRTrainingRun::TZRTrainingRun(TZRNeuralNetworkTrain& ATrainer, const IDRRealBufferArray& AFeatures,
                               const IDRRealBufferArray& ATargets, const IDRRealBuffer& AWeights)
    : FNetwork(ATrainer.AttachedNetwork()), FGuard(ATrainer), FTrainer(ATrainer) {
  for (Integer i = 0; i < std::min(AFeatures.Count(), ATargets.Count()); ++i) {
    const auto features = AFeatures.Items(i)->Values();
    const auto targets = ATargets.Items(i)->Values();
    TSample sample{{features.begin(), features.end()}, {targets.begin(), targets.end()}, AWeights.Items(i)};
    sample.Features.resize(FNetwork.InputCount());
    sample.Targets.resize(std::min(targets.size(), FNetwork.OutputCount()));
    FSamples.push_back(std::move(sample));
  }
  for (std::size_t l = 0; l < FNetwork.LayerCount(); ++l) {
    FWeightRows.emplace_back(FNetwork.Layer(l).FSynapseWArray.begin(), FNetwork.Layer(l).FSynapseWArray.end());
  }
}

Integer TZRTrainingRun::Run() {
  FTrainer.FMaxError = kNoReference;
  Real previousError = kZRHuge;
  Integer epochs = 0;
  while (MayRunAnother(epochs)) {
    const Real error = std::sqrt(RunEpoch());
    ++epochs;
    if (!std::isfinite(error) || !WeightsAreFinite())
      Fail<EDRException>(FTrainer, "training diverged in epoch ", epochs);

    const Real change = std::abs(previousError - error);
    const bool settled = HasSettled(change);
    Report(epochs, change);
    // A handler that brings the stop about by changing the criteria is still owed the closing report.
    if (!settled && HasSettled(change)) Report(epochs, change);
    if (HasSettled(change)) break;
    previousError = error;
  }
  return epochs;
}

bool TZRTrainingRun::MayRunAnother(Integer AEpochs) const {
  FTrainer.RefuseEndlessCriteria();  // a handler may have changed them
  const TZRTerminationCriteria& criteria = FTrainer.TerminationCriteria();
  const bool limited = criteria.TerminationTypes().Contains(ttIteration);
  return AEpochs < (limited ? criteria.MaxIteration() : std::numeric_limits<Integer>::max());
}

bool TZRTrainingRun::HasSettled(Real AChange) const {
  const TZRTerminationCriteria& criteria = FTrainer.TerminationCriteria();
  return criteria.TerminationTypes().Contains(ttEpsilon) && AChange < criteria.Epsilon();
}

void TZRTrainingRun::Report(Integer AEpochs, Real AChange) {
  // A scale that would start at or below Epsilon has no length; made to start there, it reads as complete.
  if (HasSettled(AChange)) FTrainer.FMaxError = std::max(FTrainer.FMaxError, FTrainer.TerminationCriteria().Epsilon());
  FTrainer.ReportProgress(AEpochs, AChange);
  FGuard.Check();
  // The first change is measured from kZRHuge. The scale starts at the first real one.
  if (AEpochs == 1) FTrainer.FMaxError = kNoReference;
}

bool TZRTrainingRun::WeightsAreFinite() const {
  for (std::size_t l = 0; l < FNetwork.LayerCount(); ++l) {
    if (!AllFinite(FNetwork.Layer(l).FBias) || !std::ranges::all_of(FWeightRows[l], AllFinite)) return false;
  }
  return true;
}

Real TZRTrainingRun::OutputErrors(const TSample& ASample, std::span<const Real> AAxons, Real AShare,
                                  std::span<Real> AErrors) const {
  std::ranges::fill(AErrors, 0.0);
  Real squares = 0.0;
  for (std::size_t o = 0; o < ASample.Targets.size(); ++o) {
    const Real difference = FNetwork.TargetAxon(o, ASample.Targets[o]) - AAxons[o];
    AErrors[o] = AShare * difference;
    squares += difference * difference;
  }
  return AShare * squares;
}

void TZRTrainingRun::PassErrorsBack(std::size_t ALayer, std::span<const Real> AGradients,
                                    std::span<Real> AErrors) const {
  std::ranges::fill(AErrors, 0.0);
  kernels::Best().AddWeightedRows(AErrors, FWeightRows[ALayer], 0, AGradients);
}

}  // namespace zerith
