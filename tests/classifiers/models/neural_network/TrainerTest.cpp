// What both trainers promise alike.

#include "tests/support/Expect.h"
#include "tests/support/Networks.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

const TTable kXorFeatures = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
const TTable kXorTargets = {{0}, {1}, {1}, {0}};

template <class TTrainer>
class Trainer : public testing::Test {
 protected:
  Trainer() { Reset(); }

  // Fixed weights and shuffles, whatever the process has drawn before.
  void Reset() {
    FNetwork = std::make_unique<TZRNeuralNetwork>();
    FNetwork->Inputs().SetSize(2);
    FNetwork->Outputs().SetSize(1);
    FNetwork->HiddenLayers().Add();
    SetWeights(*FNetwork, {RandomTable(5, 3, 1), RandomTable(1, 6, 2)});
    FTrainer = std::make_unique<TTrainer>();
    FTrainer->SetNeuralNetwork(FNetwork.get());
    FTrainer->Weights().SetInit(false);
    SetRandSeed(0);
  }

  Integer TrainXor() { return FTrainer->Train(Buffers(kXorFeatures), Buffers(kXorTargets)); }

  std::unique_ptr<TZRNeuralNetwork> FNetwork;
  std::unique_ptr<TTrainer> FTrainer;
};

using TTrainers = testing::Types<TZRNeuralNetworkBackpropTrain, TZRNeuralNetworkRPropTrain>;
TYPED_TEST_SUITE(Trainer, TTrainers, );

TYPED_TEST(Trainer, LearnsExclusiveOr) {
  StopAfter(*this->FTrainer, 2000);
  EXPECT_EQ(this->TrainXor(), 2000);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(OutputsFor(*this->FNetwork, kXorFeatures[i])[0], kXorTargets[i][0], 0.1);
}

TYPED_TEST(Trainer, FitsALineWithLinearOutputsFromASampleArray) {
  this->FNetwork->HiddenLayers().Clear();
  this->FNetwork->Outputs().SetSize(3);
  this->FNetwork->Outputs().SetNeuronType(ntIdentity);
  const auto samples = TZRTrainingDataArray::Create();
  for (const TReals& x : RandomTable(20, 2, 3)) samples->Add(Buffer(x), 30 * x[0] - 20 * x[1] + 100);
  StopAfter(*this->FTrainer, 300);
  this->FTrainer->Train(samples);
  EXPECT_THAT(OutputsFor(*this->FNetwork, {2, 1}), ElementsAre(DoubleNear(140, 1e-6), 0, 0));
}

TYPED_TEST(Trainer, ProgressStartsAtTheFirstRealChangeAndEndsComplete) {
  for (const Real epsilon : {1e-3, 10.0, kInfinity}) {
    this->Reset();
    this->FTrainer->TerminationCriteria().SetTerminationTypes({ttEpsilon});
    this->FTrainer->TerminationCriteria().SetEpsilon(epsilon);
    std::vector<Integer> values;
    TPFIntRangedSinkPin bar([&](TPFPin&, Integer AValue, Integer, Integer) { values.push_back(AValue); });
    this->FTrainer->ProgressPin().Connect(bar);

    const Integer epochs = this->TrainXor();
    ASSERT_EQ(std::ssize(values), epochs);
    EXPECT_GE(values.back(), 1000);
    values.pop_back();
    EXPECT_THAT(values, Each(testing::Le(1000)));
    EXPECT_EQ(epochs > 2, epsilon < 1);
    for (std::size_t i = 0; i < values.size() && i < 2; ++i) EXPECT_EQ(values[i], 0) << epsilon;
  }
}

TYPED_TEST(Trainer, RefusesUnusableDataAndCriteriaUnchanged) {
  this->TrainXor();
  this->FTrainer->Weights().SetInit(true);
  this->FTrainer->SetNormalizeTrainingWeights(true);
  const TBytes before = Saved(*this->FNetwork);
  const auto expectRefusal = [&](const TTable& AFeatures, const TTable& ATargets, const TReals& AWeights,
                                 const char* AMessage) {
    const auto weights = Buffer(AWeights);
    EXPECT_THROW_WITH(this->FTrainer->Train(TDRRealBufferList::Create(Buffers(AFeatures)),
                                            TDRRealBufferList::Create(Buffers(ATargets)), weights),
                      EArgumentException, AMessage);
    EXPECT_EQ(Saved(*this->FNetwork), before) << AMessage;
    EXPECT_EQ(ValuesOf(weights), AWeights) << AMessage;
  };
  expectRefusal({{1, 2}}, {}, {2}, "no samples");
  expectRefusal({{}}, {{1}}, {2}, "any features");
  expectRefusal({{1, 2}}, {{}}, {2}, "any targets");
  expectRefusal({{1, kNaN}}, {{1}}, {2}, "not finite");
  expectRefusal({{1, 1e200}}, {{1}}, {2}, "beyond");
  expectRefusal({{1, 2}}, {{-kInfinity}}, {2}, "not finite");
  expectRefusal({{1, 2}}, {{1}}, {kInfinity}, "not finite");
  expectRefusal(kXorFeatures, kXorTargets, {2, 2, 2}, "3 weights for 4 samples");
  expectRefusal({{1, 2}, {1, 2, 3}}, {{1}}, {2}, "got 3 features, the input layer has 2");
  expectRefusal({{1}}, {{1}}, {2}, "got 1 features, the input layer has 2");

  this->FTrainer->TerminationCriteria().SetEpsilon(0);
  for (const TZRTerminationTypes types : {TZRTerminationTypes{}, TZRTerminationTypes{ttEpsilon}}) {
    this->FTrainer->TerminationCriteria().SetTerminationTypes(types);
    expectRefusal({{1, 2}}, {{1}}, {2}, "can never stop");
  }
  this->FTrainer->SetNeuralNetwork(nullptr);
  EXPECT_EQ(this->TrainXor(), 0);
}

TYPED_TEST(Trainer, ThrowsWhenTrainingDiverges) {
  this->FNetwork->Outputs().SetNeuronType(ntIdentity);
  this->FNetwork->Layers().Items(1).Items(0).SetBias(1e200);
  this->FTrainer->TerminationCriteria().SetTerminationTypes({ttEpsilon});
  EXPECT_THROW_WITH(this->TrainXor(), EDRException, "diverged");
}

TYPED_TEST(Trainer, AHandlerMayPredictAndChangeTheCriteria) {
  StopAfter(*this->FTrainer, 3);
  this->TrainXor();
  const TBytes undisturbed = Saved(*this->FNetwork);

  this->Reset();
  StopAfter(*this->FTrainer, 100);
  this->FTrainer->SetOnProgress([&](TObject&, std::int64_t, std::int64_t, std::int64_t AEpochs) {
    this->FNetwork->Predict(Buffer({5, 5}));
    if (AEpochs == 2) StopAfter(*this->FTrainer, 3);
  });
  EXPECT_EQ(this->TrainXor(), 3);
  EXPECT_EQ(Saved(*this->FNetwork), undisturbed);

  std::vector<std::int64_t> values;
  this->FTrainer->SetOnProgress([&](TObject&, std::int64_t, std::int64_t, std::int64_t AValue) {
    values.push_back(AValue);
    if (AValue != 2) return;
    this->FTrainer->TerminationCriteria().SetTerminationTypes({ttEpsilon});
    this->FTrainer->TerminationCriteria().SetEpsilon(100);
  });
  EXPECT_EQ(this->TrainXor(), 2);
  EXPECT_THAT(values, ElementsAre(1, 2, 1000));
}

TYPED_TEST(Trainer, AHandlerThatTakesTheGroundAwayEndsTheRun) {
  const std::function<void()> mischiefs[] = {
      [&] { this->FTrainer->SetNeuralNetwork(nullptr); },
      [&] { this->FNetwork.reset(); },
      [&] { this->FTrainer.reset(); },
      [&] { this->FNetwork->HiddenLayers().Clear(); },
      [&] { this->FNetwork->Inputs().SetSize(1), this->FNetwork->Inputs().SetSize(2); },
      [&] { Load(*this->FNetwork, Saved(*this->FNetwork)); }};
  for (const auto& mischief : mischiefs) {
    const auto handler = [&](auto&&...) { mischief(); };
    const std::function<void()> places[] = {[&] { this->FTrainer->SetOnProgress(handler); },
                                            [&] { this->FNetwork->Outputs().SetOnRange(handler); },
                                            [&] { this->FNetwork->Outputs().SetOnAxonFunction(handler); },
                                            [&] { this->FNetwork->Outputs().SetOnAxonDerivative(handler); }};
    for (const auto& install : places) {
      this->Reset();
      this->FNetwork->Outputs().SetNeuronType(ntCustom);
      install();
      EXPECT_THROW(this->TrainXor(), EInvalidOperation) << &mischief - mischiefs << " in " << &install - places;
    }
  }
}

TYPED_TEST(Trainer, IsDetachedByItsNetworksEnd) {
  TypeParam second;
  second.SetNeuralNetwork(this->FNetwork.get());
  second.SetNeuralNetwork(this->FNetwork.get());
  TypeParam().SetNeuralNetwork(this->FNetwork.get());
  this->FNetwork.reset();
  EXPECT_EQ(this->FTrainer->NeuralNetwork(), nullptr);
  EXPECT_EQ(second.NeuralNetwork(), nullptr);
}

struct TReporter : TZRNeuralNetworkRPropTrain {
  using TZRNeuralNetworkRPropTrain::FMaxError;
  using TZRNeuralNetworkRPropTrain::ReportProgress;
};

TEST(Progress, IsScaledByTheCriteriaAndNeverOverflows) {
  constexpr Integer kMost = std::numeric_limits<Integer>::max();
  const TZRTerminationTypes both{ttIteration, ttEpsilon};
  const struct {
    TZRTerminationTypes Types;
    Integer MaxIteration, Iteration;
    Real MaxError, Error;
    std::int64_t Maximum, Value;
  } cases[] = {{{ttIteration}, 20, 7, -1, 1, 20, 7},
               {{ttEpsilon}, 20, 7, -1, 1.5, 1000, 0},
               {{ttEpsilon}, 20, 7, 1.5, 1, 1000, 500},
               {{ttEpsilon}, 20, 7, 1.5, 2.5, 1000, -1000},
               {{ttEpsilon}, 20, 7, 1.5, 1.4375, 1000, 62},  // 62.5 goes to the even neighbour
               {{ttEpsilon}, 20, 7, 1.7e308, 0.85e308, 1000, 500},
               {{ttEpsilon}, 20, 7, 1.5, 1e300, 1000, -kMost - 1},
               {{ttEpsilon}, 20, 7, 0.5, 3, 1000, 1000},
               {both, 20, 5, 1.5, 1.4, 1000, 250},
               {both, 4000000, 3000000, 1.5, 1.4, 1000, 750},
               {both, 1, kMost, 1.5, 1.4, 1000, kMost},
               {both, 0, 1, 1.5, 1.4, 1000, 1000}};
  for (const auto& test : cases) {
    TReporter trainer;
    trainer.TerminationCriteria().SetTerminationTypes(test.Types);
    trainer.TerminationCriteria().SetMaxIteration(test.MaxIteration);
    trainer.TerminationCriteria().SetEpsilon(0.5);
    trainer.FMaxError = test.MaxError;
    std::vector<std::int64_t> seen;
    trainer.SetOnProgress([&](TObject&, auto AMin, auto AMax, auto AValue) { seen = {AMin, AMax, AValue}; });
    TPFIntRangedSinkPin bar([&](TPFPin&, auto AValue, auto ALow, auto AHigh) {
      for (const Integer number : {ALow, AHigh, AValue}) seen.push_back(number);
    });
    trainer.ProgressPin().Connect(bar);

    trainer.ReportProgress(test.Iteration, test.Error);
    EXPECT_THAT(seen, ElementsAre(0, test.Maximum, test.Value, 0, test.Maximum, test.Value)) << &test - cases;
  }
}

}  // namespace
}  // namespace zerith
