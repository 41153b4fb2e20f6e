#include "classifiers/models/ZRKNearestNeighbor.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

class KNearestNeighborTest : public testing::Test {
 protected:
  KNearestNeighborTest() {
    FModel.SetOnResult([this](TObject&, const Ref<IDRRealBuffer>&, TZRKNearestNeighborResult& AResult) {
      FResult = AResult.shared_from_this();
    });
  }

  TReals Nearest(Real (TZRKNearestNeighborResultItem::*AProperty)() const) const {
    TReals values;
    for (const auto& item : *FResult) values.push_back((item.*AProperty)());
    return values;
  }

  TZRKNearestNeighbor FModel;
  TRealRecorder FSent{FModel.ClassOutputPin()};
  Ref<TZRKNearestNeighborResult> FResult;
};

TEST_F(KNearestNeighborTest, RanksAndVotes) {
  const struct {
    const char* What;
    Integer K;
    TTable Samples;  // labelled 1, 2, 2, 1
    TReals Ranking;
    Real Winner;
    Integer Votes;
  } cases[] = {{"the majority beats the nearest", 3, {{1}, {2}, {3}, {4}}, {1, 2, 2}, 2, 2},
               {"the nearest member breaks a tie", 4, {{4}, {2}, {1}, {3}}, {2, 2, 1, 1}, 2, 2},
               {"fewer samples than K", 10, {{3}, {-2}}, {2, 1}, 2, 1},
               {"the later of two equals is nearer", 1, {{1}, {-1}}, {2}, 2, 1},
               {"and takes the last place", 2, {{5}, {1}, {2}, {-2}}, {2, 1}, 2, 1},
               {"NaN takes no place", 2, {{3}, {kNaN}, {kInfinity}, {kNaN}}, {1, 2}, 1, 1}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.What);
    FModel.SetK(test.K);
    Train(FModel, test.Samples, {1, 2, 2, 1});
    FModel.Predict(Buffer({0}));

    EXPECT_EQ(Nearest(&TZRKNearestNeighborResultItem::Result), test.Ranking);
    EXPECT_EQ(FResult->MajorityCount(), test.Votes);
    EXPECT_EQ(FSent.Values.back(), test.Winner);
  }
}

TEST_F(KNearestNeighborTest, MeasuresEuclideanDistanceOverTheCommonLength) {
  TTable samples(150, {100, 100});
  samples[3] = {0, 0, 99};
  samples[70] = {1};
  samples[149] = {8, 16};
  Train(FModel, samples, TReals(150));
  FModel.SetK(3);
  FModel.Predict(Buffer({3, 4}));
  EXPECT_THAT(Nearest(&TZRKNearestNeighborResultItem::Distance), ElementsAre(2, 5, 13));
}

TEST_F(KNearestNeighborTest, WithNoVoterSendsZeroOnlyWhenUntrained) {
  FModel.SetK(0);
  FModel.Predict(Buffer({1}));
  Train(FModel, {{1}}, {5});
  for (const Integer k : {0, -1}) {
    FModel.SetK(k);
    EXPECT_THROW(FModel.Predict(Buffer({1})), EListError);
  }
  FModel.SetK(1);
  FResult = nullptr;
  FModel.Predict(Buffer({kNaN}));

  EXPECT_EQ(FResult->Count(), 0);
  EXPECT_THAT(FSent.Values, ElementsAre(0.0));
}

TEST_F(KNearestNeighborTest, StoresLabelsThatOutliveTheirSamples) {
  Train(FModel, {{0}, {0}}, {1, 2});
  Train(FModel, {{0.5, 6}, {9}}, {3});
  Train(FModel, {{}}, {1}, true);
  EXPECT_EQ(Saved(FModel), Stored("TZRKNearestNeighbor", List(List(1.0, 2.0, 3.0), List(2, 2, 0.5, 6.0, 0, 0))));
}

TEST_F(KNearestNeighborTest, RefusesStoredDataThatMakeNoSense) {
  Train(FModel, {{1}}, {5});
  const TBytes before = Saved(FModel);
  for (const auto& data :
       {List(List(1.0), List(1, 1, 0.0)), List(List(1.0), List(-1, 1, 0.0)), List(List(1.0), List(0, -1)),
        List(List(1.0), List(0, 2000000000, 0.0)), List(List(1.0, 1.0), List(0, 1, 0.0)), List(List(1.0), List(), 0)}) {
    EXPECT_THROW(Load(FModel, Stored("TZRKNearestNeighbor", data)), EReadError);
    EXPECT_EQ(Saved(FModel), before);
  }
}

}  // namespace
}  // namespace zerith
