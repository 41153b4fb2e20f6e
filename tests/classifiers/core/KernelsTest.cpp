#include "classifiers/core/Kernels.h"

#include <cmath>

#include "tests/support/Expect.h"
#include "tests/support/Signals.h"

namespace zerith::kernels {
namespace {

// Every instruction set must give the bits of the plain loops written out here, at every awkward size.
class KernelsTest : public testing::TestWithParam<const TKernels*> {
 protected:
  static std::vector<TRow> Views(const TTable& ATable) { return {ATable.begin(), ATable.end()}; }
};

INSTANTIATE_TEST_SUITE_P(Paths, KernelsTest, testing::Values(&Portable(), &Best()));

Real Term(TTerm ATerm, Real ALeft, Real ARight) {
  const Real difference = ALeft - ARight;
  return ATerm == tmProduct             ? ALeft * ARight
         : ATerm == tmSquaredDifference ? difference * difference
                                        : std::abs(difference);
}

TEST_P(KernelsTest, RowSumsAddInIndexOrder) {
  for (const TTerm term : {tmProduct, tmSquaredDifference, tmAbsoluteDifference}) {
    for (std::size_t count = 0; count <= 19; ++count) {
      for (std::size_t length = 0; length <= 23; ++length) {
        TTable rows = RandomTable(count, 21, 1);
        if (count % 3 == 1) rows[count / 2].resize(count - 1);
        const TReals vector = RandomTable(1, length, 2)[0];
        TReals sums = RandomTable(1, count, 3)[0];
        TReals expected = sums;
        for (std::size_t r = 0; r < count; ++r) {
          for (std::size_t j = 0; j < std::min(length, rows[r].size()); ++j)
            expected[r] += Term(term, rows[r][j], vector[j]);
        }
        GetParam()->AddRowSums(term, Views(rows), vector, sums);
        ASSERT_EQ(sums, expected) << count << " rows, " << length << " columns";
      }
    }
  }
}

TEST_P(KernelsTest, WeightedRowsAddInRowOrder) {
  for (std::size_t length = 0; length <= 99; ++length) {
    const std::size_t offset = length % 5;
    const TTable rows = RandomTable(7, offset + length, 1);
    const TReals weights = RandomTable(1, 7, 2)[0];
    TReals target = RandomTable(1, length, 3)[0];
    TReals expected = target;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t j = 0; j < length; ++j) expected[j] += rows[r][offset + j] * weights[r];
    }
    GetParam()->AddWeightedRows(target, Views(rows), offset, weights);
    ASSERT_EQ(target, expected) << length;
  }
}

TEST_P(KernelsTest, ElementWiseUpdatesRoundLikeTheirFormulas) {
  for (std::size_t length = 0; length <= 37; ++length) {
    TTable actual = RandomTable(3, length, 1);
    TTable expected = actual;
    const TReals inputs = RandomTable(1, length + 1, 2)[0];
    for (std::size_t j = 0; j < length; ++j) {
      expected[0][j] += (inputs[j] - expected[0][j]) * 0.3;
      expected[2][j] = 0.1 * inputs[j] * 0.7 + 0.9 * expected[2][j];
      expected[1][j] += expected[2][j];
    }
    GetParam()->MoveToward(actual[0], inputs, 0.3);
    GetParam()->StepWithMomentum(actual[1], actual[2], inputs, 0.1, 0.7, 0.9);
    ASSERT_EQ(actual, expected) << length;
  }
}

}  // namespace
}  // namespace zerith::kernels
