#include <cmath>

#include "tests/support/Expect.h"
#include "tests/support/Networks.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

struct TPreparer : TZRNeuralNetworkBackpropTrain {
  using TZRNeuralNetworkBackpropTrain::FScaleOutputs;
};

// With no epoch to run, Train is the preparation alone.
class PreparationTest : public testing::Test {
 protected:
  PreparationTest() {
    SizeFromData(FNetwork, {});
    FTrainer.SetNeuralNetwork(&FNetwork);
    StopAfter(FTrainer, 0);
  }

  void Prepare(const TTable& AFeatures, const TTable& ATargets) {
    EXPECT_EQ(FTrainer.Train(Buffers(AFeatures), Buffers(ATargets)), 0);
  }

  static void ExpectNear(const TTable& AActual, const TTable& AExpected) {
    ASSERT_EQ(AActual.size(), AExpected.size());
    for (std::size_t i = 0; i < AActual.size(); ++i) EXPECT_THAT(AActual[i], Pointwise(DoubleNear(1e-6), AExpected[i]));
  }

  TZRNeuralNetwork FNetwork;
  TPreparer FTrainer;
};

TEST_F(PreparationTest, StandardisesEveryInputThatASampleReaches) {
  Prepare({{1, 4}, {2, 4, 3}, {3, 4}}, {{0}});
  ExpectNear(ScalesOf(FNetwork.Inputs()), {{1.224745, -2.449490}, {1, -4}, {0.707107, -0.707107}});

  Prepare(TTable(10, {0.1, 0.7}), {{0}});
  ExpectNear(ScalesOf(FNetwork.Inputs()), {{1, -0.1}, {1, -0.7}});
}

TEST_F(PreparationTest, MapsTargetsOntoTheAxonRange) {
  FNetwork.Outputs().SetSize(4);
  FNetwork.Outputs().SetAutoSize(false);
  const std::pair<TZRNeuronType, TTable> cases[] = {
      {ntSigmoid, {{5.263158, 5}, {1, 7}, {1.052632, 2}, {0, 0}}},
      {ntGaussian, {{10.526316, -0.526316}, {1, 6.475}, {2.105263, 0.894737}, {0, 0}}},
      {ntIdentity, {{5, 5}, {1, 7}, {1, 2}, {0, 0}}},
      {ntCustom, {{1, 0}, {1, 7}, {1, 0}, {0, 0}}}};
  for (const auto& [type, expected] : cases) {
    FNetwork.Outputs().SetNeuronType(type);
    Prepare({{1}}, {{0, 7}, {5, 7, 1}, {10, 7, 3}});
    ExpectNear(ScalesOf(FNetwork.Outputs()), expected);
  }

  FNetwork.Outputs().SetNeuronType(ntIdentity);
  Prepare({{1}}, {{0, -0x1p900}, {1e-310, 0x1p900}});
  ExpectNear(ScalesOf(FNetwork.Outputs()), {{1, 0}, {0x1p900, 0}, {0, 0}, {0, 0}});

  FNetwork.Outputs().SetNeuronType(ntCustom);
  int queries = 0;
  FNetwork.Outputs().SetOnRange([&](TObject& ASender, Real& AMin, Real& AMax) {
    EXPECT_EQ(&ASender, &FNetwork);
    AMin = AMax = ++queries == 1 ? 3 : 1;  // the maximum is asked first
  });
  Prepare({{1}}, {{0, 0, 0, 0, 99}, {10}});
  EXPECT_EQ(queries, 2);
  EXPECT_THAT(ScalesOf(FNetwork.Outputs())[0], ElementsAre(5, -5));
}

TEST_F(PreparationTest, DrawsInitialWeightsInOrderAndKeepsThemWithoutInit) {
  SizeFromData(FNetwork, {3, 2});
  const TTable features = {{1, 2, 3, 4}};
  Prepare(features, {{1}});
  TDrawOracle oracle;
  Prepare(features, {{1}});

  TWeights expected = {TTable(3, TReals(5)), TTable(2, TReals(4)), TTable(1, TReals(3))};
  const TReals spreads = {1.4, 1.0};
  for (std::size_t l = 0; l < expected.size(); ++l) {
    for (Real m = 0; TReals & row : expected[l]) {
      Real sum = 0;
      for (std::size_t i = 1; i < row.size(); ++i) sum += row[i] = oracle.Next();
      sum += row[0] = oracle.Next();
      if (l == 2) continue;
      const Real factor = 1 / (sum - row[0]);
      for (Real& value : row) value *= factor;
      row[0] = row[0] * spreads[l] * (2 * m++ / static_cast<Real>(expected[l].size()) - 1);
    }
  }
  EXPECT_EQ(WeightsOf(FNetwork), expected);

  FTrainer.Weights().SetInit(false);
  Prepare(features, {{1}});
  EXPECT_EQ(WeightsOf(FNetwork), expected);
  EXPECT_TRUE(oracle.InStep());
}

TEST_F(PreparationTest, RaggedSamplesLeaveWhatARunKeepsAlone) {
  const TTable ragged = {{0}, {0, 1}, {1, 0}, {1, 1}};
  Prepare(ragged, ragged);
  const TBytes before = Saved(FNetwork);
  FTrainer.Weights().SetInit(false);
  Prepare(ragged, ragged);
  EXPECT_EQ(Saved(FNetwork), before);

  const TTable scales = ScalesOf(FNetwork.Outputs());
  FTrainer.Weights().SetInit(true);
  FTrainer.FScaleOutputs = false;
  Prepare(ragged, ragged);
  EXPECT_EQ(ScalesOf(FNetwork.Outputs()), scales);

  // A run that keeps nothing draws two neurons for one input and for two, the second one again, then the first weights.
  FTrainer.FScaleOutputs = true;
  TDrawOracle oracle;
  Prepare(ragged, ragged);
  oracle.Skip(2 * 2 + 2 * 3 + 3 + 2 * 3);
  EXPECT_TRUE(oracle.InStep());
}

TEST_F(PreparationTest, NormalisesTheCallersWeights) {
  FTrainer.SetNormalizeTrainingWeights(true);
  const auto samples = TDRRealBufferList::Create(Buffers({{1}, {2}}));
  for (const auto& [given, expected] : {std::pair<TReals, TReals>{{1, 3}, {0.25, 0.75}},
                                        {{0, 0}, {0, 0}},
                                        {{5e-324, 0}, {0, 0}},
                                        {{1e-310, 0}, {1, 0}}}) {
    const auto weights = Buffer(given);
    FTrainer.Train(samples, samples, weights);
    EXPECT_EQ(ValuesOf(weights), expected);
  }
  for (const Real bad : {-1.0, kNaN}) {
    const auto weights = Buffer({3, bad});
    EXPECT_THROW_WITH(FTrainer.Train(samples, samples, weights), EDRException, "Negative Sample Weight");
    EXPECT_EQ(weights->Items(0), 3);
  }
}

TEST_F(PreparationTest, AKeptScalingAcceptsItsOwnTargetsAlsoAfterALoad) {
  for (const TReals& ends : RandomTable(300, 3, 1)) {
    const Real low = ends[0] * std::pow(10.0, 4 * ends[2]);
    const Real high = low + std::abs(ends[1]);
    TZRNeuralNetwork loaded;
    SizeFromData(loaded, {});
    FTrainer.SetNeuralNetwork(&FNetwork);
    FTrainer.FScaleOutputs = true;
    Prepare({{1}}, {{low}, {high}});
    Load(loaded, Saved(FNetwork));

    FTrainer.FScaleOutputs = false;
    for (TZRNeuralNetwork* network : {&FNetwork, &loaded}) {
      FTrainer.SetNeuralNetwork(network);
      Prepare({{1}}, {{low}, {high}});
      EXPECT_THROW_WITH(Prepare({{1}}, {{high + 1e-6}}), EDRException, "exceed the original range too much.");
    }
    ASSERT_EQ(ScalesOf(loaded.Outputs()), ScalesOf(FNetwork.Outputs()));
  }
}

TEST_F(PreparationTest, AKeptScaleOfZeroAcceptsOnlyWhatItDelivers) {
  Prepare({{1}}, {{1}});
  FNetwork.Outputs().Scales().SetSlope(0, 0);
  FNetwork.Outputs().Scales().SetOffset(0, 3);
  FTrainer.FScaleOutputs = false;
  for (const TZRNeuronType type : {ntSigmoid, ntGaussian, ntIdentity}) {
    FNetwork.Outputs().SetNeuronType(type);
    Prepare({{1}}, {{3}});
    EXPECT_THROW_WITH(Prepare({{1}}, {{0}}), EDRException, "exceed the original range too much.");
  }
}

}  // namespace
}  // namespace zerith
