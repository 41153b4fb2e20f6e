// The trained data of TZRSelfOrganizingMap.

#include <tuple>

#include "classifiers/models/ZRSelfOrganizingMap.h"

namespace zerith {
namespace {

// Weights bear a node count out. Where there are none, it is believed only this far.
constexpr std::uint64_t kMaxNodesWithoutWeights = std::uint64_t{1} << 20;
// Under a fixed Size, each node also gets the weights that are not stored: about half a gigabyte of them at most.
constexpr std::uint64_t kMaxWeightsNotStored = std::uint64_t{1} << 26;

bool IsTooLarge(std::uint64_t ANodes, std::size_t AStoredInputs, std::size_t AInputs) {
  return !std::in_range<Integer>(ANodes) || (AStoredInputs == 0 && ANodes > kMaxNodesWithoutWeights) ||
         ANodes * (AInputs - AStoredInputs) > kMaxWeightsNotStored;
}

}  // namespace

struct TZRSelfOrganizingMap::TStoredGrid {
  std::size_t Inputs;
  Cardinal Width;
  Cardinal Height;
  Cardinal NodeSides;
  std::vector<Real> Weights;
};

void TZRSelfOrganizingMap::WriteTrainedData(TWriter& AWriter) const {
  AWriter.WriteListBegin();
  AWriter.WriteInteger(FInputs.Count());
  AWriter.WriteInteger(FNodes.Width());
  AWriter.WriteInteger(FNodes.Height());
  AWriter.WriteInteger(FNodes.NodeSides());
  AWriter.WriteListBegin();
  for (const TZRSelfOrganizingNode& node : FNodes) AWriter.WriteFloats(node.FWeights.FItems);
  AWriter.WriteListEnd();
  AWriter.WriteListEnd();
}

void TZRSelfOrganizingMap::ReadTrainedData(TReader& AReader) {
  const TStoredGrid grid = ReadGrid(AReader);
  AdoptGrid(grid);
  // Under a larger fixed Size, the weights beyond the stored ones stay.
  for (const Real* stored = grid.Weights.data(); TZRSelfOrganizingNode & node : FNodes) {
    std::copy_n(stored, grid.Inputs, node.FWeights.FItems.begin());
    stored += grid.Inputs;
  }
}

TZRSelfOrganizingMap::TStoredGrid TZRSelfOrganizingMap::ReadGrid(TReader& AReader) const {
  const auto readSetting = [&AReader] { return static_cast<Cardinal>(AReader.ReadCount()); };
  AReader.ReadListBegin();
  TStoredGrid grid{AReader.ReadCount(),
                   std::max(readSetting(), 1U),
                   std::max(readSetting(), 1U),
                   TZRSelfOrganizingNodes::ShapeFor(readSetting()),
                   {}};
  const std::uint64_t nodes = std::uint64_t{grid.Width} * grid.Height;
  if (IsTooLarge(nodes, grid.Inputs, FInputs.CountAfterLoading(grid.Inputs))) {
    Fail<EReadError>(*this, "the stored grid of ", grid.Width, " by ", grid.Height, " nodes with ", grid.Inputs,
                     " weights each is too large");
  }
  grid.Weights = AReader.ReadFloatList(nodes * grid.Inputs);
  AReader.ReadListEnd();
  return grid;
}

// Takes all the stored settings with at most one layout.
void TZRSelfOrganizingMap::AdoptGrid(const TStoredGrid& AGrid) {
  auto settings = std::tie(FNodes.FWidth, FNodes.FHeight, FNodes.FNodeSides);
  const std::tuple<Cardinal, Cardinal, Cardinal> before = settings;
  settings = std::tie(AGrid.Width, AGrid.Height, AGrid.NodeSides);
  try {
    if (std::cmp_not_equal(AGrid.Inputs, FInputs.CurrentSize())) {
      FInputs.SetCurrentSize(static_cast<Integer>(AGrid.Inputs));
    } else if (settings != before) {
      DoReconfigure(*this);
    }
  } catch (...) {
    settings = before;
    throw;
  }
}

}  // namespace zerith
