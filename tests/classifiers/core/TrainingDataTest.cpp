#include <future>
#include <numeric>
#include <thread>

#include "classifiers/core/ZRTrainingData.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"

namespace zerith {
namespace {

/// Notes what reaches the training of a classifier.
struct TLearner : TZRTrainableBasicClassifier {
  using TZRTrainableBasicClassifier::Train;
  void Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBuffer>& AResposes,
             bool AUpdate) override {
    Features.clear();
    for (const auto& buffer : *ATraingFeatures) Features.push_back(buffer->Items(0));
    Responses = ValuesOf(AResposes);
    Updates.push_back(AUpdate);
    if (Meanwhile) Meanwhile();
  }
  void IntProcess(const Ref<IDRRealBuffer>&) override {}
  void ReadTrainedData(TReader&) override {}
  void WriteTrainedData(TWriter&) const override {}

  TReals Features;
  TReals Responses;
  std::vector<bool> Updates;
  std::function<void()> Meanwhile;
};

class CollectorTest : public testing::Test {
 protected:
  CollectorTest() {
    FFeatures.Connect(FCollector.FeaturesInputPin());
    FResponses.Connect(FCollector.ResposeInputPin());
    FCollector.OutputPin().Connect(FLearner.TrainingInputPin());
  }

  TPFZRRealFeaturesSourcePin FFeatures;
  TPFRealSourcePin FResponses;
  TZRTrainingData FCollector;
  TLearner FLearner;
};

TEST_F(CollectorTest, PairsByArrivalAndKeepsTheRestWaiting) {
  const auto reused = Buffer({0});
  const auto sendFeatures = [&](Real AValue) {
    reused->SetItem(0, AValue);
    FFeatures.SubmitBuffer(reused);
  };
  for (const Real response : {7, 7, 8}) FResponses.SubmitReal(response);
  FFeatures.Notify(TPFNotifyOperation::Create());
  for (const Real value : {1, 2}) sendFeatures(value);
  FCollector.Train(false);
  EXPECT_THAT(FLearner.Responses, ElementsAre(7, 7));

  for (const Real value : {3, 4}) sendFeatures(value);
  FCollector.Train(true);
  EXPECT_THAT(FLearner.Features, ElementsAre(1, 2, 3));
  EXPECT_THAT(FLearner.Responses, ElementsAre(7, 7, 8));

  FCollector.Clear();
  FResponses.SubmitReal(9);
  FCollector.Train(false);
  EXPECT_THAT(FLearner.Features, IsEmpty());
  EXPECT_THAT(FLearner.Updates, ElementsAre(false, true, false));
}

TEST_F(CollectorTest, TakesItsPinsAndTrainFromDifferentThreads) {
  TReals expected(2500);
  std::iota(expected.begin(), expected.end(), 0.0);
  {
    const std::jthread features([&] {
      for (const Real value : expected) FFeatures.SubmitBuffer(Buffer({value}));
    });
    const std::jthread responses([&] {
      for (const Real value : expected) FResponses.SubmitReal(value);
    });
    for (int i = 0; i < 10; ++i) {
      FCollector.Train(false);
      EXPECT_EQ(FLearner.Features, FLearner.Responses);
    }
  }
  FCollector.Train(false);
  EXPECT_EQ(FLearner.Features, expected);
  EXPECT_EQ(FLearner.Responses, expected);
}

TEST_F(CollectorTest, HoldsNoLockWhileItSends) {
  std::future<void> clearing;
  std::future_status status{};
  FLearner.Meanwhile = [&] {
    clearing = std::async(std::launch::async, [&] { FCollector.Clear(); });
    status = clearing.wait_for(std::chrono::minutes(1));
  };
  FCollector.Train(false);
  EXPECT_EQ(status, std::future_status::ready);
}

}  // namespace
}  // namespace zerith
