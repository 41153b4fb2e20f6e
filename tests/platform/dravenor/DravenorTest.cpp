#include "platform/dravenor/Buffer.h"
#include "platform/dravenor/Persistent.h"
#include "platform/dravenor/RandomReals.h"
#include "tests/support/Expect.h"

namespace zerith {
namespace {

struct TDial : TKMPersistentNotify {
  using TKMPersistentNotify::TKMPersistentNotify;
  void SetSteps(Integer AValue) { FLock->SetValueAtLeast(FSteps, AValue, 1, *this); }
  void SetShare(Real AValue) { FLock->SetValueInRange(FShare, AValue, 0.0, 1.0, *this); }
  Integer FSteps = 5;
  Real FShare = 0.5;
};

TEST(Settings, ClampAndNotifyOnlyOfChanges) {
  int changes = 0;
  TDial dial(nullptr, nullptr, [&](TObject&) { ++changes; });
  dial.SetSteps(5);
  dial.SetSteps(-3);
  dial.SetSteps(0);
  dial.SetShare(7.0);
  EXPECT_THROW(dial.SetShare(kNaN), EArgumentException);

  EXPECT_EQ(dial.FSteps, 1);
  EXPECT_EQ(dial.FShare, 1.0);
  EXPECT_EQ(changes, 2);
}

TEST(Settings, AnOwnerMayStoreUnderTheLockOrRefuseTheChange) {
  TDial dial(nullptr, nullptr, [&](TObject&) {
    if (dial.FSteps > 100) throw std::length_error("too many");
    dial.SetShare(0.25);
  });
  dial.SetSteps(6);
  EXPECT_THROW(dial.SetSteps(101), std::length_error);

  EXPECT_EQ(dial.FShare, 0.25);
  EXPECT_EQ(dial.FSteps, 6);
}

TEST(Buffers, CopiesShareNothingAndBadArgumentsThrow) {
  const auto buffer = TDRRealBuffer::Create({4.0});
  const auto list = TDRRealBufferList::Create({buffer});
  const auto copy = Query<IDRRealBufferArray>(list->MakeCopy());
  buffer->SetItem(0, 5.0);

  EXPECT_EQ(list->Items(0)->Items(0), 5.0);
  EXPECT_EQ(copy->Items(0)->Items(0), 4.0);
  EXPECT_THROW(buffer->Items(1), EListError);
  EXPECT_THROW(list->Append(nullptr), EArgumentException);
  EXPECT_THROW(TDRRealBuffer::Create(Ref<IDRRealBuffer>()), EArgumentException);
  EXPECT_THROW_WITH(TDRRealBuffer::Create(list), EIntfCastError, "TDRRealBufferList does not offer IDRRealBuffer");
}

TEST(RandomReals, GiveTheSameSequenceEverywhere) {
  Cardinal seed = 0;
  std::array<Real, 3> values{};
  ippsRandUniform_Direct_64f(values, -1.0, 1.0, seed);
  EXPECT_THAT(values, ElementsAre(0x1.2ca2f0ep-3, -0x1.0ca47034p-1, -0x1.93ae08dp-1));
}

}  // namespace
}  // namespace zerith
