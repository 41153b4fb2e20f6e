#include "platform/framework/Random.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

namespace zerith {
namespace {

std::vector<Integer> Draw(std::size_t ACount, Integer ARange) {
  std::vector<Integer> values(ACount);
  for (Integer& value : values) value = Random(ARange);
  return values;
}

TEST(Random, GivesTheSameSequenceEverywhere) {
  SetRandSeed(0);
  EXPECT_THAT(Draw(5, 1000), testing::ElementsAre(949, 531, 764, 274, 625));
}

TEST(Random, CoversItsRangeEvenlyAndNothingElse) {
  for (const Integer range : {-5, 0, 1}) EXPECT_THAT(Draw(20, range), testing::Each(0));

  std::vector<int> hits(6);
  for (const Integer value : Draw(60000, 6)) ++hits.at(static_cast<std::size_t>(value));
  EXPECT_THAT(hits, testing::Each(testing::AllOf(testing::Gt(9500), testing::Lt(10500))));
}

TEST(Random, LosesNoStepBetweenThreads) {
  SetRandSeed(7);
  Draw(40000, 10);
  const Cardinal afterOneThread = RandSeed();

  SetRandSeed(7);
  {
    std::vector<std::jthread> threads(4);
    for (auto& thread : threads) thread = std::jthread([] { Draw(10000, 10); });
  }
  EXPECT_EQ(RandSeed(), afterOneThread);
}

}  // namespace
}  // namespace zerith
