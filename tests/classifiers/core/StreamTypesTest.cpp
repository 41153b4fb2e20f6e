#include "classifiers/core/ZRStreamTypes.h"
#include "platform/tethra/StreamRegistry.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"

namespace zerith {
namespace {

class ConverterTest : public testing::Test {
 protected:
  ConverterTest() {
    FSource.AddType(IPFDRRealBufferStream::GUID, FSource.NotificationHandler());
    FSource.Connect(*FSink);
  }

  TDROperationEvent Answering(TPFNotifyState AAnswer) {
    return [this, AAnswer](TPFPin&, const TGUID&, const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates) {
      FReceived.push_back(AOperation);
      if (FDestroySink) FSink.reset();
      return TPFNotifyStates{AAnswer};
    };
  }

  std::vector<Ref<IPFNotifyOperation>> FReceived;
  bool FDestroySink = false;
  TDRPFSourcePin FSource{nullptr, nullptr, nullptr, Answering(nsRejected)};
  std::unique_ptr<TPFZRRealFeaturesSinkPin> FSink =
      TPFZRRealFeaturesSinkPin::CreateLock(nullptr, nullptr, Answering(nsAccepted));
};

TEST_F(ConverterTest, DeliversANewBufferAndRefusesOtherData) {
  const auto sent = Buffer({1, 2});
  FSource.SubmitBuffer(sent);
  EXPECT_THROW(FSource.SubmitBuffer(TDRRealBufferList::Create()), EIntfCastError);
  sent->SetItem(0, 9);

  ASSERT_EQ(FReceived.size(), 1U);
  EXPECT_THAT(ValuesOf(CopySuppliedBuffer(*FReceived[0])), ElementsAre(1, 2));
}

TEST_F(ConverterTest, PassesOtherOperationsAndTheirAnswersBothWays) {
  const auto other = TPFNotifyOperation::Create();
  EXPECT_EQ(FSource.Notify(other), TPFNotifyStates{nsAccepted});
  EXPECT_EQ(FSink->Notify(other), TPFNotifyStates{nsRejected});
  EXPECT_THAT(FReceived, ElementsAre(other, other));
}

TEST_F(ConverterTest, OutlivesADeliveryThatDestroysTheSink) {
  FDestroySink = true;
  FSource.SubmitBuffer(Buffer({1}));
  FSource.SubmitBuffer(Buffer({2}));
  EXPECT_EQ(FReceived.size(), 1U);
}

TEST_F(ConverterTest, ASinkDisconnectsFromTheSenderThatItsHandlerIsGiven) {
  TPFZRRealFeaturesSinkPin sink(nullptr, nullptr, [&](TPFPin& ASender, const auto&...) {
    sink.Disconnect(ASender);
    return TPFNotifyStates{};
  });
  FSource.Connect(sink);
  FSource.SubmitBuffer(Buffer({1}));
  EXPECT_FALSE(FSource.IsConnectedTo(sink));
  EXPECT_TRUE(FSource.IsConnectedTo(*FSink));
}

TEST(StreamTypes, OnlyFeaturesAreRegisteredAndStreamsDoNotMix) {
  TPFZRRealTrainingSourcePin training;
  TPFZRRealFeaturesSinkPin features(nullptr, nullptr, nullptr);
  EXPECT_FALSE(features.Supports(IPFZRFeaturesStream::GUID));
  EXPECT_THROW_WITH(training.Connect(features), EPFPinError,
                    "({9E71BFEB-79E1-4BCC-B259-D4D837B86114}) to TPFZRRealFeaturesSinkPin (Real features)");
}

TEST(TrainingSamples, AreSharedOrCopiedAsPromised) {
  const auto features = Buffer({1});
  const auto shared = TZRTrainingDataItem::CreateData(features, 0);
  const auto samples = TZRTrainingDataArray::Create();
  samples->Add(features, 2);
  samples->Add(shared);
  const auto operation = TPFZRTrainingDataOperation::Create(samples, true);

  features->SetItem(0, 7);
  samples->GetFeatures()->Items(0)->SetItem(0, 8);
  shared->GetFeatures()->SetItem(0, 9);
  shared->SetRespose(5);

  EXPECT_THAT(ValuesOf(samples->GetResposes()), ElementsAre(2, 5));
  EXPECT_EQ(samples->GetItem(0)->GetFeatures()->Items(0), 1);
  EXPECT_EQ(samples->GetItem(1)->GetFeatures()->Items(0), 9);
  EXPECT_THAT(ValuesOf(operation->Data->GetResposes()), ElementsAre(2, 0));
  EXPECT_EQ(operation->Data->GetItem(1)->GetFeatures()->Items(0), 1);
  EXPECT_THROW(samples->SetItem(2, shared), EListError);
  EXPECT_THROW(samples->Add(nullptr, 1), EArgumentException);
}

}  // namespace
}  // namespace zerith
