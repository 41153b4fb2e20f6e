#include <optional>
#include <thread>

#include "platform/tethra/ValuePins.h"
#include "tests/support/Expect.h"

namespace zerith {
namespace {

class PinTest : public testing::Test {
 protected:
  TPFRealDataChangeEvent Logging(char AName) {
    return [this, AName](TPFPin&, Real AValue) { FLog += Text(std::string(1, AName), AValue); };
  }

  std::string FLog;
  std::optional<TPFRealSourcePin> FSource{std::in_place};
};

TEST_F(PinTest, EverySinkGetsEveryValueOnceInConnectionOrder) {
  TPFRealSinkPin a(Logging('a'));
  TPFRealSinkPin b(Logging('b'));
  FSource->SetValue(9);
  b.Connect(*FSource);
  FSource->Connect(a);
  FSource->Connect(b);
  FSource->SubmitReal(1);
  FSource->SetValue(1);
  FSource->Disconnect(b);
  FSource->SubmitReal(2);

  EXPECT_EQ(FLog, "b1a1b1a1a2");
  EXPECT_EQ(b.Value(), 1);
}

TEST_F(PinTest, RefusesPinsThatDoNotFit) {
  TPFIntRangedSinkPin ranged({});
  TPFRealSourcePin otherSource;
  EXPECT_THROW_WITH(FSource->Connect(ranged), EPFPinError,
                    "TPFRealSourcePin (Real) to TPFIntRangedSinkPin (Ranged integer)");
  EXPECT_THROW_WITH(FSource->Connect(otherSource), EPFPinError, "both are sources");
  EXPECT_FALSE(FSource->IsConnectedTo(ranged));
}

TEST_F(PinTest, AHandlerMayRewireOrDestroyAnyPin) {
  std::unique_ptr<TPFRealSinkPin> first;
  std::unique_ptr<TPFRealSinkPin> second;
  TPFRealSinkPin latecomer(Logging('c'));
  const std::pair<std::function<void()>, std::string> cases[] = {{[&] { first->Disconnect(); }, "a1b1b2"},
                                                                 {[&] { second->Disconnect(); }, "a1a2"},
                                                                 {[&] { first.reset(); }, "a1b1b2"},
                                                                 {[&] { second.reset(); }, "a1a2"},
                                                                 {[&] { FSource->Connect(latecomer); }, "a1b1a2b2c2"},
                                                                 {[&] { FSource.reset(); }, "a1"}};
  for (const auto& [mischief, expected] : cases) {
    FLog.clear();
    first = std::make_unique<TPFRealSinkPin>([act = mischief, log = Logging('a')](TPFPin& ASender, Real AValue) {
      log(ASender, AValue);
      act();
    });
    second = std::make_unique<TPFRealSinkPin>(Logging('b'));
    FSource.emplace().Connect(*first);
    FSource->Connect(*second);

    FSource->SubmitReal(1);
    if (FSource) FSource->SubmitReal(2);
    EXPECT_EQ(FLog, expected);
  }
}

TEST_F(PinTest, ALoopEndsInAnExceptionAndLeavesThePinsUsable) {
  Real limit = kInfinity;
  TPFRealSinkPin sink([&](TPFPin&, Real AValue) {
    if (AValue < limit) FSource->SubmitReal(AValue + 1);
  });
  FSource->Connect(sink);
  EXPECT_THROW_WITH(FSource->SubmitReal(0), EPFPinError, "loop");

  limit = 127;
  FSource->SubmitReal(0);
  EXPECT_EQ(sink.Value(), 127);
}

TEST_F(PinTest, OneThreadMayRewireWhileAnotherSends) {
  int received = 0;
  TPFRealSinkPin steady([&](TPFPin&, Real) { ++received; });
  TPFRealSinkPin fickle;
  FSource->Connect(steady);
  std::thread rewiring([&] {
    for (int i = 0; i < 2000; ++i) {
      FSource->Connect(fickle);
      fickle.Disconnect();
    }
  });
  for (int i = 0; i < 2000; ++i) FSource->SubmitReal(i);
  rewiring.join();
  EXPECT_EQ(received, 2000);
}

}  // namespace
}  // namespace zerith
