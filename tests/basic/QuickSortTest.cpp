#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "basic/RNOpenCV.h"

namespace zerith {
namespace {

using testing::ElementsAre;

constexpr Integer kKeys[] = {5, std::numeric_limits<Integer>::min(), 9, std::numeric_limits<Integer>::max(), -1};

TEST(QuickSort, OrdersOnlyItsRangeLargestKeyFirst) {
  std::vector<Integer> indices{-8, 0, 1, 2, 3, 4, 99};
  cvQuickSort(indices, 1, 5, kKeys);
  EXPECT_THAT(indices, ElementsAre(-8, 3, 2, 0, 4, 1, 99));
}

TEST(QuickSort, ChangesNothingForAnEmptyOrABadRange) {
  std::vector<Integer> indices{1, 0, 2, -1};
  cvQuickSort(indices, 2, 0, kKeys);
  cvQuickSort({}, 0, -1, nullptr);
  EXPECT_THROW(cvQuickSort(indices, -1, 2, kKeys), EListError);
  EXPECT_THROW(cvQuickSort(indices, 0, 4, kKeys), EListError);
  EXPECT_THROW(cvQuickSort(indices, 0, 3, kKeys), EListError);
  EXPECT_THROW(cvQuickSort(indices, 0, 2, nullptr), EListError);
  EXPECT_THAT(indices, ElementsAre(1, 0, 2, -1));
}

TEST(QuickSort, CopesWithAMillionEqualKeys) {
  constexpr Integer kCount = 1'000'000;
  const std::vector<Integer> keys(kCount, 7);
  std::vector<Integer> all(kCount);
  std::iota(all.begin(), all.end(), 0);

  std::vector<Integer> indices = all;
  cvQuickSort(indices, 0, kCount - 1, keys.data());
  std::ranges::sort(indices);
  EXPECT_TRUE(indices == all);
}

}  // namespace
}  // namespace zerith
