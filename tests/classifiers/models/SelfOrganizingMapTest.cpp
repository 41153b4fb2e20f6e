#include <cmath>
#include <numeric>

#include "classifiers/models/ZRSelfOrganizingMap.h"
#include "platform/framework/Random.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

const Real kPitch = std::sqrt(3.0) / 2;

class MapTest : public testing::Test {
 protected:
  MapTest() {
    FMap.Inputs().SetSize(2);
    SetGrid(4, 3, 1);
  }

  void SetGrid(Cardinal ASides, Cardinal AWidth, Cardinal AHeight) {
    FMap.Nodes().SetNodeSides(ASides);
    FMap.Nodes().SetWidth(AWidth);
    FMap.Nodes().SetHeight(AHeight);
  }

  TTable Weights() const {
    TTable rows;
    for (const auto& row : FMap.Nodes().Rows()) {
      for (const auto& node : row) rows.emplace_back(node.Weights().begin(), node.Weights().end());
    }
    return rows;
  }

  // The schedule, written out as plain loops.
  TTable Trained(const TTable& ASamples, int AEpochs, Real ALearningRate) const {
    TTable weights = Weights();
    const auto& nodes = FMap.Nodes();
    std::vector<std::size_t> order(ASamples.size());
    std::iota(order.begin(), order.end(), 0);
    Real rate = ALearningRate;
    for (int r = 0; r < AEpochs; ++r) {
      for (std::size_t& entry : order)
        std::swap(entry, order[static_cast<std::size_t>(Random(static_cast<int>(order.size()) - 1))]);
      const Real radius =
          nodes.Radius() == 1 ? 1 : std::exp(-r / (AEpochs / std::log(nodes.Radius()))) * nodes.Radius();
      for (const std::size_t k : order) {
        const TReals& x = ASamples[k];
        const auto distance = [&](const TReals& w) {
          return (x[0] - w[0]) * (x[0] - w[0]) + (x[1] - w[1]) * (x[1] - w[1]);
        };
        const auto& best =
            nodes.Items(static_cast<int>(std::ranges::min_element(weights, {}, distance) - weights.begin()));
        for (std::size_t n = 0; const auto& node : nodes) {
          TReals& w = weights[n++];
          const Real d2 = (best.X() - node.X()) * (best.X() - node.X()) + (best.Y() - node.Y()) * (best.Y() - node.Y());
          if (radius * radius <= d2) continue;
          for (const std::size_t j : {0U, 1U}) w[j] += (x[j] - w[j]) * (rate * std::exp(-d2 / (2 * (radius * radius))));
        }
        rate = std::exp(-r / static_cast<Real>(AEpochs)) * ALearningRate;
      }
    }
    return weights;
  }

  TZRSelfOrganizingMap FMap;
};

TEST_F(MapTest, LaysOutEachShape) {
  const struct {
    Cardinal Sides, Width, Height;
    Integer Node;
    Real X, Y, Radius;
  } cases[] = {{4, 20, 20, 21, -9, -9, 10},
               {5, 0, 0, 0, -0.5, -0.5, 0.5},
               {6, 20, 20, 20, -9.5, -9 * kPitch, 10.25},
               {100, 2, 9, 4, -1, -2.5 * kPitch, 4.5 * kPitch},
               {3, 20, 20, 20, -10, -18 * kPitch + 0.5, 20 * kPitch},
               {0, 3, 2, 3, -1.5, 0, 2 * kPitch},
               {3, 3, 2, 4, -0.5, 0.5, 2 * kPitch},
               {3, 2, 1, 1, 0, 0.5 - kPitch, 1}};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    SetGrid(test.Sides, test.Width, test.Height);
    EXPECT_EQ(FMap.Nodes().Count(), std::max(test.Width * test.Height, 1U));
    EXPECT_DOUBLE_EQ(FMap.Nodes().Items(test.Node).X(), test.X);
    EXPECT_DOUBLE_EQ(FMap.Nodes().Items(test.Node).Y(), test.Y);
    EXPECT_DOUBLE_EQ(FMap.Nodes().Radius(), test.Radius);
  }
}

TEST_F(MapTest, ViewsFollowTheGridAndRefuseWhatLiesOutside) {
  TZRSelfOrganizingNodeRow& row = FMap.Nodes().Rows().Items(1);
  TZRSelfOrganizingNode& node = FMap.Nodes().Items(2);
  EXPECT_THROW(row.Items(0), EListError);
  SetGrid(4, 4, 2);

  EXPECT_EQ(&row.Items(1), &FMap.Nodes().Items(5));
  EXPECT_EQ(&node, &FMap.Nodes().Items(2));
  EXPECT_THROW(FMap.Nodes().Rows().Items(-1), EListError);
  EXPECT_THROW(FMap.Nodes().Rows().Items(1 << 30).Items(0), EListError);
  EXPECT_THROW(node.Weights().SetItem(2, 0), EListError);
  EXPECT_THROW(FMap.Nodes().SetWidth(1U << 30), EArgumentException);
  EXPECT_THROW(FMap.Nodes().SetHeight(1U << 30), EArgumentException);
  Integer number = 0;
  for (auto& eachRow : FMap.Nodes().Rows()) {
    for (auto& eachNode : eachRow) EXPECT_EQ(&eachNode, &FMap.Nodes().Items(number++));
  }
  EXPECT_EQ(number, 8);
}

TEST_F(MapTest, ANodeMeasuresAndMoves) {
  TZRSelfOrganizingNode& node = FMap.Nodes().Items(0);
  for (const Integer i : {0, 1}) node.Weights().SetItem(i, 1);
  EXPECT_EQ(node.CalculateDistance(Buffer({4, 5, 99})), 25);
  node.AdjustWeights(Buffer({5, 9, 99}), 0.5, 0.5);
  EXPECT_THROW(node.AdjustWeights(Buffer({5}), 1, 1), EArgumentException);
  EXPECT_THAT(Weights()[0], ElementsAre(2, 3));
}

TEST_F(MapTest, DrawsWeightsOnConstructionAndOnRealChangesOnly) {
  TDrawOracle oracle;
  TZRSelfOrganizingMap other;
  oracle.Skip(8000);
  other.Training().SetEpochs(0);
  FMap.SetTraining(other.Training());
  FMap.Inputs().SetSize(2);
  FMap.Nodes().SetNodeSides(5);
  FMap.Train(Buffer({1, 2}));
  FMap.Inputs().SetSize(1);

  const auto draw = [&] { return TReals{oracle.Next(0, 1)}; };
  EXPECT_EQ(Weights(), (TTable{draw(), draw(), draw()}));
  EXPECT_TRUE(oracle.InStep());
}

TEST_F(MapTest, TrainsByItsFormulas) {
  const TTable samples = RandomTable(6, 3, 1);
  FMap.Training().SetEpochs(5);
  FMap.Training().SetLearningRate(0.4);
  for (const auto& [sides, width, height] : {std::array<Cardinal, 3>{6, 9, 8}, {3, 5, 3}, {4, 2, 2}, {4, 1, 1}}) {
    SetGrid(sides, width, height);
    SetRandSeed(3);
    const TTable expected = Trained(samples, 5, 0.4);
    SetRandSeed(3);
    FMap.Train(Buffers(samples));
    EXPECT_EQ(Weights(), expected) << width;
  }
}

TEST_F(MapTest, TrainsFromItsPinOnBuffersAndLists) {
  TDRPFSourcePin single;
  TDRPFSourcePin list;
  single.AddType(IPFDRRealBufferStream::GUID);
  list.AddType(IPFDRRealBufferArrayStream::GUID);
  for (TDRPFSourcePin* source : {&single, &list}) source->Connect(FMap.TrainingInputPin());

  TTable expected = Trained({{3, 4}}, 100, 0.1);
  single.SubmitBuffer(Buffer({3, 4}));
  EXPECT_EQ(Weights(), expected);

  expected = Trained({{1, 2}, {5, 0}}, 100, 0.1);
  list.SubmitBuffer(TDRRealBufferList::Create(Buffers({{1, 2}, {5, 0}})));
  list.Notify(TPFNotifyOperation::Create());
  EXPECT_THROW(list.SubmitBuffer(Buffer({1, 2})), EIntfCastError);
  EXPECT_EQ(Weights(), expected);
}

TEST_F(MapTest, NamesTheWidthFirstWhenAGridIsTooLarge) {
  EXPECT_THROW_WITH(FMap.Nodes().SetHeight(2000000000), EArgumentException, "a grid of 3 by 2000000000");
}

TEST_F(MapTest, UnusableSamplesChangeNoWeight) {
  const TTable before = Weights();
  FMap.Train(Buffers({{kNaN, 0}, {kInfinity, 0}}));
  EXPECT_THROW_WITH(FMap.Train(Buffers({{1, 2}, {1}})), EArgumentException, "got 1 features, a node has 2 weights");
  EXPECT_THROW(FMap.Predict(Buffer({1})), EArgumentException);
  EXPECT_EQ(Weights(), before);
}

TEST_F(MapTest, AutoSizeTakesTheCountFromTheFirstTraining) {
  FMap.Inputs().SetAutoSize(true);
  EXPECT_THROW(FMap.Train(Buffers({{1, 2, 3}, {1}})), EArgumentException);
  EXPECT_EQ(FMap.Inputs().Count(), 0);
  FMap.Train(Buffer({1, 2, 3}));
  FMap.Train(Buffer({1, 2, 3, 4}));
  EXPECT_EQ(FMap.Inputs().Count(), 3);
}

TEST_F(MapTest, LoadsItsGridAndPredictsTheFirstNearestNode) {
  const auto weights = List(9.0, 12.0, 3.0, 4.0, -4.0, 3.0, 0.0, 6.0);
  Load(FMap, Stored("TZRSelfOrganizingMap", List(2, 2, 2, 7, weights)));
  EXPECT_EQ(Saved(FMap), Stored("TZRSelfOrganizingMap", List(2, 2, 2, 6, weights)));
  EXPECT_EQ(FMap.Nodes().Radius(), 1.25);

  const TRealRecorder classes(FMap.ClassOutputPin());
  const TFeaturesRecorder distances(FMap.OutputPin());
  FMap.Predict(Buffer({0, 0, 99}));
  FMap.Predict(Buffer({kInfinity, 0}));
  EXPECT_THAT(classes.Values, ElementsAre(1, 0));
  EXPECT_THAT(distances.Vectors.at(0), ElementsAre(15, 5, 5, 6));

  Load(FMap, Stored("TZRSelfOrganizingMap", List(1, 1, 2, 4, List(7.0, 8.0))));
  EXPECT_THAT(Weights(), ElementsAre(ElementsAre(7, testing::Lt(1)), ElementsAre(8, testing::Lt(1))));
}

TEST_F(MapTest, RefusesStoredSizesThatTheWeightsDoNotBearOut) {
  const TBytes before = Saved(FMap);
  for (const auto& data : {List(1, 40000, 40000, 4, List(1.0)), List(2, 65536, 65536, 4, List()),
                           List(0, 1025, 1024, 4, List()), List(-1, 1, 1, 4, List()), List(0, -1, -1, 4, List()),
                           List(1, 1, 1, 4, List(1.0, 2.0)), List(3, 1, 1, 4, List(1.0, 2.0, 3.0))}) {
    EXPECT_THROW(Load(FMap, Stored("TZRSelfOrganizingMap", data)), EReadError);
    EXPECT_EQ(Saved(FMap), before);
  }

  FMap.Inputs().SetSize(65);
  EXPECT_THROW_WITH(Load(FMap, Stored("TZRSelfOrganizingMap", List(0, 1024, 1024, 4, List()))), EReadError,
                    "too large");
}

}  // namespace
}  // namespace zerith
