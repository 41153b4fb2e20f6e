#include <thread>

#include "classifiers/core/ZRBasicClassifier.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"

namespace zerith {
namespace {

TEST(Labels, AreKeptInFirstSeenOrderAndComparedExactly) {
  TZRLabels labels;
  std::vector<Integer> indices;
  for (const Real label : {2.0, 0.3, 2.0, 0.1 + 0.2, kNaN, 0.0, -0.0, kNaN, 0.3})
    indices.push_back(labels.AddLabel(label));
  EXPECT_THAT(indices, ElementsAre(0, 1, 0, 2, 3, 4, 4, 5, 1));

  Integer index = -7;
  EXPECT_FALSE(labels.FindLabel(3.0, index));
  EXPECT_EQ(index, -7);
}

TEST(TerminalLayer, CountsBySizeOrByDataAndRefusesANegativeSize) {
  std::vector<Integer> counts;
  TZRBasicClassifierTerminalLayer layer(nullptr, nullptr, [&](TObject&) { counts.push_back(layer.GetCount()); });
  layer.SetCurrentSize(3);
  layer.SetSize(4);
  EXPECT_THROW(layer.SetSize(-1), EArgumentException);
  layer.SetAutoSize(true);

  EXPECT_THAT(counts, ElementsAre(10, 4, 3));
  EXPECT_EQ(layer.Size(), 4);
}

TEST(RealRng, LosesNoStepBetweenThreads) {
  TDrawOracle oracle;
  {
    std::vector<std::jthread> threads(4);
    for (auto& thread : threads) {
      thread = std::jthread([] {
        for (int i = 0; i < 5000; ++i) GZRRealRng(0.0, 1.0);
      });
    }
  }
  oracle.Skip(20000);
  EXPECT_TRUE(oracle.InStep());
}

}  // namespace
}  // namespace zerith
