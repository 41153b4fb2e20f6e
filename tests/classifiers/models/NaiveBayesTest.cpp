#include <cmath>

#include "classifiers/models/ZRNaiveBayes.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

class NaiveBayesTest : public testing::Test {
 protected:
  NaiveBayesTest() {
    FModel.SetOnResult([this](TObject&, const Ref<IDRRealBuffer>&, TZRNaiveBayesResult& AResult) {
      FResult = AResult.shared_from_this();
    });
  }

  TReals Scores(const TReals& AFeatures) {
    FModel.Predict(Buffer(AFeatures));
    return FScores.Vectors.at(FScores.Vectors.size() - 1);
  }

  TZRNaiveBayes FModel;
  TRealRecorder FClasses{FModel.ClassOutputPin()};
  TFeaturesRecorder FScores{FModel.OutputPin()};
  Ref<TZRNaiveBayesResult> FResult;
};

TBytes StoredClass(int AFeatures, const TStoredValue& ACounts, const TStoredValue& AMeans) {
  return Stored("TZRNaiveBayes",
                List(1, AFeatures, List(7.0), List(ACounts), List(List(2.0, 4.0)), List(AMeans), List(List(0.5, 0.25)),
                     List(List(0.0, 0.0, 0.0, 0.0)), List(List(1.0, 0.0, 0.0, 1.0)), List(10.0)));
}

TEST_F(NaiveBayesTest, ScoresByTheFullCovariance) {
  // Label 2: mean (2, 2), covariance [4 2; 2 4], determinant 12. Label 1: mean (11, 1), covariance [1 0; 0 3].
  Train(FModel, {{0, 0}, {10, 0}, {2, 4}, {12, 0}, {4, 2}, {11, 3}, {99, 99}}, {2, 1, 2, 1, 2, 1});

  EXPECT_THAT(Scores({5, 1}), Pointwise(DoubleNear(1e-12), {std::log(12.0) + 52.0 / 12, std::log(3.0) + 36}));
  EXPECT_THAT(Scores({11, 4}), Pointwise(DoubleNear(1e-12), {std::log(12.0) + 268.0 / 12, std::log(3.0) + 3}));
  EXPECT_THAT(FClasses.Values, ElementsAre(2, 1));
  EXPECT_EQ(FResult->Items(1).ResultClass(), 1);
  EXPECT_EQ(FResult->Items(1).Probability(), FScores.Vectors[1][1]);
}

TEST_F(NaiveBayesTest, TheLogDeterminantSurvivesUnderflowAndOverflow) {
  Train(FModel, {TReals(46), TReals(46)}, {5, 6});
  EXPECT_THAT(Scores(TReals(46)), Each(DoubleNear(-733.35, 0.01)));
  EXPECT_THAT(FClasses.Values, ElementsAre(5)) << "the first of equal scores wins";
  Train(FModel, {TReals(47)}, {5});
  EXPECT_THAT(Scores(TReals(47)), ElementsAre(-700.0));

  TTable samples(200, TReals(100));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i][i / 2] = i % 2 == 0 ? 1000 : -1000;
  Train(FModel, samples, TReals(200));
  EXPECT_THAT(Scores(TReals(100)), ElementsAre(DoubleNear(100 * std::log(2e6 / 199), 1e-9)));
}

TEST_F(NaiveBayesTest, UpdatesEqualOneTrainingOnAllSamples) {
  TTable samples = RandomTable(90, 5, 1);
  TReals labels(90, 1.0);
  std::fill(labels.begin() + 80, labels.end(), 2.0);
  samples[3] = {0.5, 0, 0, 0, 0};
  TZRNaiveBayes atOnce;
  Train(atOnce, samples, labels);

  samples[3] = {0.5};
  Train(FModel, {samples.begin(), samples.begin() + 41}, labels, true);
  Train(FModel, {samples.begin() + 41, samples.end()}, {labels.begin() + 41, labels.end()}, true);
  Train(FModel, {}, {}, true);
  EXPECT_EQ(Saved(FModel), Saved(atOnce));
}

TEST_F(NaiveBayesTest, RefusesUnusableDataUnchanged) {
  Train(FModel, {{1, 2}, {2, 1}}, {1, 1});
  const TBytes before = Saved(FModel);
  const struct {
    TTable Samples;
    TReals Labels;
    bool Update;
    const char* Message;
  } cases[] = {{{{1, 2}, {1, kNaN}}, {1, 1}, false, "sample 1 holds a value that is not finite"},
               {{{1, 2}}, {kInfinity}, true, "not finite"},
               {{{1, 2}, {1e200, 0}}, {1, 2}, true, "overflows"},
               {{{}, {}}, {1, 2}, false, "empty"},
               {{{1, 2, 3}}, {1}, true, "3 features, the model has 2"},
               {{{1}}, {1}, true, "1 features, the model has 2"}};
  for (const auto& test : cases) {
    EXPECT_THROW_WITH(Train(FModel, test.Samples, test.Labels, test.Update), EArgumentException, test.Message);
    EXPECT_EQ(Saved(FModel), before);
  }
  EXPECT_THROW_WITH(FModel.Predict(Buffer({1, 2, 3})), EArgumentException, "got 3 features, the model has 2");
}

TEST_F(NaiveBayesTest, WithNoWinnerReportsNaNAndSendsNothing) {
  Train(FModel, {{1}, {2}}, {1, 1});
  FModel.Predict(Buffer({kNaN}));
  EXPECT_THAT(FResult->ResultClass(), testing::IsNan());

  Train(FModel, {}, {});
  FModel.Predict(Buffer({1, 2}));
  EXPECT_EQ(FResult->Count(), 0);
  EXPECT_THAT(FResult->ResultClass(), testing::IsNan());
  EXPECT_THAT(FClasses.Values, IsEmpty());
  EXPECT_THAT(FScores.Vectors, IsEmpty());
  const auto none = List();
  EXPECT_EQ(Saved(FModel), Stored("TZRNaiveBayes", List(0, 0, none, none, none, none, none, none, none, none)));
}

TEST_F(NaiveBayesTest, ReadsMeansOfAnyLengthAndScoresShortInputs) {
  Load(FModel, StoredClass(2, List(2, 2), List(1.0, 2.0, 3.0)));
  EXPECT_EQ(Saved(FModel), StoredClass(2, List(2, 2), List(1.0, 2.0)));
  EXPECT_THAT(Scores({3, 6}), ElementsAre(10 + 2 + 4));
  EXPECT_THAT(Scores({3}), ElementsAre(10 + 2));

  Load(FModel, StoredClass(2, List(2, 2), List(1.0)));
  EXPECT_THAT(Scores({3, 6}), ElementsAre(10 + 2 + 9));
}

TEST_F(NaiveBayesTest, RefusesStoredCountsThatMakeNoSense) {
  for (const TBytes& stored :
       {StoredClass(-2, List(2, 2), List()), StoredClass(2000000000, List(2, 2), List()),
        StoredClass(2, List(2, -2), List()), StoredClass(2, List(2, 2, 2), List()),
        Stored("TZRNaiveBayes", List(2000000000, 1, List(1.0))), Stored("TZRNaiveBayes", List(2, 1, List(1.0, 1.0)))}) {
    EXPECT_THROW(Load(FModel, stored), EReadError);
  }
  Load(FModel, StoredClass(2, List(2147483647, 2), List()));
  EXPECT_THROW_WITH(Train(FModel, {{1, 2}}, {7}, true), EArgumentException, "cannot take 1 more");
}

}  // namespace
}  // namespace zerith
