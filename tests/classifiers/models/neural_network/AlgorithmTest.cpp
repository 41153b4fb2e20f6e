// Holds each trainer, bit for bit, against its formulas written out as plain loops.

#include <cmath>
#include <numeric>

#include "tests/support/Expect.h"
#include "tests/support/Networks.h"

namespace zerith {
namespace {

/// A network of sigmoid layers and its samples, scaled as the preparation has scaled them.
struct TPlainNetwork {
  TPlainNetwork(TZRNeuralNetwork& ANetwork, TTable AFeatures, TTable ATargets)
      : Weights(WeightsOf(ANetwork)), Inputs(std::move(AFeatures)), Targets(std::move(ATargets)) {
    const TTable scales = ScalesOf(ANetwork.Inputs());
    for (TReals& row : Inputs) {
      row.resize(scales.size());
      for (std::size_t j = 0; j < row.size(); ++j) row[j] = row[j] * scales[j][0] + scales[j][1];
    }
    // The first two samples set every target's range to 0 to 1.
    for (TReals& row : Targets) {
      for (Real& target : row) target = target * 1.9 + -0.95;
    }
  }

  TWeights Filled(Real AValue) const {
    TWeights filled = Weights;
    for (TTable& layer : filled) layer.assign(layer.size(), TReals(layer[0].size(), AValue));
    return filled;
  }

  /// Fills Values, Slopes and the outputs' Errors; returns the sum of the squared errors.
  Real Forward(std::size_t ASample, Real AShare) {
    Values = {Inputs[ASample]};
    Slopes = Errors = {};
    for (const TTable& layer : Weights) {
      const TReals in = Values.back();
      Values.emplace_back();
      Slopes.emplace_back();
      Errors.emplace_back(layer.size());
      for (const TReals& row : layer) {
        Real sum = row[0];
        for (std::size_t i = 0; i < in.size(); ++i) sum = row[i + 1] * in[i] + sum;
        const Real e = std::exp(-sum);
        const Real a = 1 / (1 + e);
        Values.back().push_back((1 - e) / (1 + e));
        Slopes.back().push_back(2 * e * a * a);
      }
    }
    Real squares = 0;
    for (std::size_t o = 0; o < Targets[ASample].size(); ++o) {
      const Real error = Targets[ASample][o] - Values.back()[o];
      Errors.back()[o] = AShare * error;
      squares += error * error;
    }
    return squares;
  }

  /// Calls AUse(layer, neuron, place in the row, input, gradient) for every bias and weight, the last layer first.
  template <class TUse>
  void Backward(TUse AUse) {
    for (std::size_t l = Weights.size(); l-- > 0;) {
      for (std::size_t m = 0; m < Weights[l].size(); ++m) {
        const Real gradient = Slopes[l][m] * Errors[l][m];
        AUse(l, m, std::size_t{0}, 1.0, gradient);
        for (std::size_t i = 0; i < Values[l].size(); ++i) {
          AUse(l, m, i + 1, Values[l][i], gradient);
          if (l > 0) Errors[l - 1][i] += Weights[l][m][i + 1] * gradient;
        }
      }
    }
  }

  template <class TUse>
  void ForEachWeight(TUse AUse) {
    for (std::size_t l = 0; l < Weights.size(); ++l) {
      for (std::size_t m = 0; m < Weights[l].size(); ++m) {
        for (std::size_t i = 0; i < Weights[l][m].size(); ++i) AUse(l, m, i);
      }
    }
  }

  TWeights Weights;
  TTable Inputs, Targets, Values, Slopes, Errors;
};

template <class TTrainer>
struct TSetUp {
  TSetUp(std::size_t ASamples, std::size_t AInputs)
      : Features(RandomTable(ASamples, AInputs, 1)), Targets(RandomTable(ASamples, 2, 2)) {
    for (TReals& row : Targets) {
      row = {std::abs(row[0]), std::abs(row[1])};
      SampleWeights.push_back(row[0] + 0.5);
    }
    Targets[0] = {0, 0};
    Targets[1] = {1, 1};
    Targets[2].pop_back();
    Features[2].pop_back();
    SizeFromData(Network, {9, 3});
    Trainer.SetNeuralNetwork(&Network);
    Trainer.Weights().SetInit(false);
    Run(0);
    SetWeights(Network, {RandomTable(9, AInputs + 1, 3), RandomTable(3, 10, 4), RandomTable(2, 4, 5)});
  }

  Integer Run(Integer AEpochs) {
    StopAfter(Trainer, AEpochs);
    return RunToCriteria();
  }
  Integer RunToCriteria() { return Trainer.Train(Buffers(Features), Buffers(Targets), SampleWeights); }

  // Runs until the error changes by no more than it does between the last two of AErrors.
  Integer RunUntilAsCalmAs(const TReals& AErrors) {
    Trainer.TerminationCriteria().SetTerminationTypes({ttEpsilon});
    Trainer.TerminationCriteria().SetEpsilon(std::nextafter(std::abs(AErrors.back() - AErrors.end()[-2]), 1e9));
    return RunToCriteria();
  }

  TPlainNetwork Plain() { return {Network, Features, Targets}; }

  TTable Features, Targets;
  TReals SampleWeights;
  TZRNeuralNetwork Network;
  TTrainer Trainer;
};

// Whether the last change of the error is the smallest so far, so that a stop on it comes at the last epoch.
bool EndsCalmest(const TReals& AErrors) {
  TReals changes(AErrors.size());
  std::adjacent_difference(AErrors.begin(), AErrors.end(), changes.begin(),
                           [](Real A, Real B) { return std::abs(A - B); });
  return AErrors.size() > 5 && std::min_element(changes.begin() + 1, changes.end()) == changes.end() - 1;
}

TEST(Backprop, FollowsItsFormulas) {
  TSetUp<TZRNeuralNetworkBackpropTrain> setUp(7, 5);
  setUp.Trainer.Weights().SetScale(0.3);
  setUp.Trainer.Weights().SetMoment(0.6);
  TPlainNetwork plain = setUp.Plain();
  TWeights changes = plain.Filled(0);
  std::vector<std::size_t> order = {0, 1, 2, 3, 4, 5, 6};
  TReals errors;
  SetRandSeed(5);
  while (!EndsCalmest(errors)) {
    for (std::size_t& entry : order) std::swap(entry, order[static_cast<std::size_t>(Random(6))]);
    Real error = 0;
    for (const std::size_t k : order) {
      error += setUp.SampleWeights[k] * plain.Forward(k, setUp.SampleWeights[k]);
      plain.Backward([&](auto l, auto m, auto i, Real AInput, Real AGradient) {
        plain.Weights[l][m][i] += changes[l][m][i] = 0.3 * AInput * AGradient + 0.6 * changes[l][m][i];
      });
    }
    errors.push_back(std::sqrt(error));
  }

  SetRandSeed(5);
  EXPECT_EQ(setUp.RunUntilAsCalmAs(errors), std::ssize(errors));
  EXPECT_EQ(WeightsOf(setUp.Network), plain.Weights);
}

TEST(Backprop, StepsAlongTheGradientOfTheError) {
  TSetUp<TZRNeuralNetworkBackpropTrain> setUp(7, 5);
  setUp.Trainer.Weights().SetScale(0);
  setUp.Trainer.Weights().SetMoment(0);
  EXPECT_EQ(setUp.Trainer.Weights().Scale(), 1e-7);
  TPlainNetwork plain = setUp.Plain();
  setUp.Run(1);
  const TWeights after = WeightsOf(setUp.Network);

  plain.ForEachWeight([&](auto l, auto m, auto i) {
    const auto errorAt = [&](Real AShift) {
      TPlainNetwork shifted = plain;
      shifted.Weights[l][m][i] += AShift;
      Real error = 0;
      for (std::size_t k = 0; k < 7; ++k) error += setUp.SampleWeights[k] * shifted.Forward(k, 1) / 2;
      return error;
    };
    EXPECT_NEAR((after[l][m][i] - plain.Weights[l][m][i]) / 1e-7, (errorAt(-1e-5) - errorAt(1e-5)) / 2e-5, 1e-5);
  });
}

TEST(RProp, FollowsItsFormulasWindowByWindow) {
  constexpr std::size_t kSamples = 100;
  constexpr std::size_t kWindow = 41;  // for 799 inputs
  TSetUp<TZRNeuralNetworkRPropTrain> setUp(kSamples, 799);
  setUp.Trainer.Weights().SetMin(0.03);
  setUp.Trainer.Weights().SetMax(0.13);
  TPlainNetwork plain = setUp.Plain();
  TWeights steps = plain.Filled(0.1);
  TWeights signs = plain.Filled(0);
  const Real total = std::accumulate(setUp.SampleWeights.begin(), setUp.SampleWeights.end(), 0.0);
  TReals errors;
  while (!EndsCalmest(errors)) {
    Real error = 0;
    for (std::size_t first = 0; first < kSamples; first += kWindow) {
      TWeights sums = plain.Filled(0);
      for (std::size_t k = first; k < std::min(first + kWindow, kSamples); ++k) {
        const Real share = setUp.SampleWeights[k] / total;
        error += plain.Forward(k, share) * share;
        plain.Backward(
            [&](auto l, auto m, auto i, Real AInput, Real AGradient) { sums[l][m][i] += AInput * AGradient; });
      }
      plain.ForEachWeight([&](auto l, auto m, auto i) {
        const Real sign = sums[l][m][i] > 0 ? 1 : sums[l][m][i] < 0 ? -1 : 0;
        Real& step = steps[l][m][i];
        Real& remembered = signs[l][m][i];
        if (remembered * sign > 0) {
          step = std::min(step * 1.2, 0.13);
        } else if (remembered * sign < 0) {
          step = std::max(step * 0.5, 0.03);
          remembered = 0;
        } else {
          remembered = sign;
        }
        plain.Weights[l][m][i] += sign * step;
      });
    }
    errors.push_back(std::sqrt(error));
  }

  EXPECT_EQ(setUp.RunUntilAsCalmAs(errors), std::ssize(errors));
  EXPECT_TRUE(WeightsOf(setUp.Network) == plain.Weights);
}

TEST(RProp, StandsStillWhenNoSampleHasWeight) {
  TSetUp<TZRNeuralNetworkRPropTrain> setUp(7, 5);
  const TWeights before = WeightsOf(setUp.Network);
  setUp.SampleWeights = TReals(7);
  EXPECT_EQ(setUp.Run(2), 2);
  EXPECT_EQ(WeightsOf(setUp.Network), before);
}

}  // namespace
}  // namespace zerith
