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

TEST_P(KernelsTest, OuterProductsAddInOrderOverThePartAskedFor) {
  for (const TMatrixPart part : {mpWhole, mpUpperTriangle}) {
    for (std::size_t height = 0; height <= 19; ++height) {
      const std::size_t width = part == mpWhole ? 21 - height : height;
      const TTable lefts = RandomTable(5, height, 1);
      const TTable rights = RandomTable(5, width, 2);
      TTable sums = RandomTable(height, width, 3);
      const TTable before = sums;
      GetParam()->AddOuterProducts(sums, Views(lefts), Views(rights), part);
      for (std::size_t i = 0; i < height; ++i) {
        for (std::size_t j = part == mpWhole ? 0 : i; j < width; ++j) {
          Real expected = before[i][j];
          for (std::size_t k = 0; k < rights.size(); ++k) expected += rights[k][j] * lefts[k][i];
          ASSERT_EQ(sums[i][j], expected) << i << ", " << j << " of " << height << " x " << width;
        }
      }
    }
  }
}

TEST_P(KernelsTest, ElementWiseUpdatesRoundLikeTheirFormulas) {
  for (std::size_t length = 0; length <= 37; ++length) {
    TTable actual = RandomTable(2, length, 1);
    TTable expected = actual;
    const TReals goal = RandomTable(1, length + 1, 2)[0];
    for (std::size_t j = 0; j < length; ++j) {
      expected[0][j] += (goal[j] - expected[0][j]) * 0.3;
      actual[1][j] = std::abs(actual[1][j]);
      expected[1][j] = std::sqrt(actual[1][j]);
    }
    GetParam()->MoveToward(actual[0], goal, 0.3);
    GetParam()->TakeSquareRoots(actual[1]);
    ASSERT_EQ(actual, expected) << length;
  }
}

TEST_P(KernelsTest, MomentumStepsRoundLikeTheirFormula) {
  const TReals gradients = {0.7, -0.3, 1.1};
  for (std::size_t length = 0; length <= 37; ++length) {
    const TReals inputs = RandomTable(1, length, 1)[0];
    TTable weights = RandomTable(gradients.size(), length, 2);
    TTable changes = RandomTable(gradients.size(), length, 3);
    TTable expectedWeights = weights;
    TTable expectedChanges = changes;
    for (std::size_t r = 0; r < gradients.size(); ++r) {
      for (std::size_t j = 0; j < length; ++j) {
        expectedChanges[r][j] = 0.1 * inputs[j] * gradients[r] + 0.9 * changes[r][j];
        expectedWeights[r][j] += expectedChanges[r][j];
      }
    }
    GetParam()->StepWithMomentum(weights, changes, inputs, 0.1, gradients, 0.9);
    ASSERT_EQ(weights, expectedWeights) << length;
    ASSERT_EQ(changes, expectedChanges) << length;
  }
}

}  // namespace
}  // namespace zerith::kernels
