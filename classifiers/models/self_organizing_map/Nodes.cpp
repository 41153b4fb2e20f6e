#include "classifiers/models/self_organizing_map/Nodes.h"

#include "classifiers/core/Kernels.h"
#include "classifiers/core/basic_classifier/RealRng.h"
#include "platform/framework/Form.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

// The distance between two rows of hexagons: half the square root of 3.
constexpr Real kRowPitch = 0.8660254037844386469;
// Roughly what a node takes beside its weights, counted in values.
constexpr std::size_t kOverheadValues = 12;

void RefuseUncountable(const TObject& AGrid, Cardinal AWidth, Cardinal AHeight) {
  if (!std::in_range<Integer>(std::uint64_t{AWidth} * AHeight)) {
    Fail(AGrid, "a grid of ", AWidth, " by ", AHeight, " has too many nodes to count");
  }
}

}  // namespace

std::span<const Real> TZRSelfOrganizingNode::CheckedFeatures(const TObject& ACulprit,
                                                             const Ref<IDRRealBuffer>& AFeatures, Integer AWeights) {
  const auto features = Require(ACulprit, AFeatures, "the features").Values();
  if (std::cmp_less(features.size(), AWeights)) {
    Fail(ACulprit, "got ", features.size(), " features, a node has ", AWeights, " weights");
  }
  return features;
}

Real TZRSelfOrganizingNode::CalculateDistance(const Ref<IDRRealBuffer>& AFeatures) const {
  return kernels::RowSum(kernels::tmSquaredDifference, FWeights.FItems,
                         CheckedFeatures(*this, AFeatures, FWeights.Count()));
}

void TZRSelfOrganizingNode::AdjustWeights(const Ref<IDRRealBuffer>& AFeatures, Real ARate, Real AInfluence) {
  kernels::Best().MoveToward(FWeights.FItems, CheckedFeatures(*this, AFeatures, FWeights.Count()), ARate * AInfluence);
}

void TZRSelfOrganizingNode::Randomize() {
  for (Real& weight : FWeights.FItems) weight = GZRRealRng(0.0, 1.0);
}

Integer TZRSelfOrganizingNodeRow::Count() const { return static_cast<Integer>(FOwner.Width()); }

TZRSelfOrganizingNode& TZRSelfOrganizingNodeRow::Items(Integer AColumn) {
  const std::int64_t number = AColumn + std::int64_t{FOwner.Width()} * FIndex;
  return FOwner.Items(static_cast<Integer>(CheckedIndex(number, static_cast<std::size_t>(FOwner.Count()))));
}

Integer TZRSelfOrganizingNodeRows::Count() const { return static_cast<Integer>(FOwner.Height()); }

TZRSelfOrganizingNodeRow& TZRSelfOrganizingNodeRows::Items(Integer ARow) {
  if (ARow < 0) ThrowListIndexError(ARow, FOwner.Height());
  return FList.Get(static_cast<std::size_t>(ARow), FOwner, ARow);
}

void TZRSelfOrganizingNodes::SetWidth(Cardinal AValue) {
  RefuseUncountable(*this, AValue, FHeight);
  FLock->SetValueAtLeast(FWidth, AValue, 1, *this);
}

void TZRSelfOrganizingNodes::SetHeight(Cardinal AValue) {
  RefuseUncountable(*this, FWidth, AValue);
  FLock->SetValueAtLeast(FHeight, AValue, 1, *this);
}

void TZRSelfOrganizingNodes::LayOut(std::size_t AInputs) {
  SetNodesSize(std::size_t{FWidth} * FHeight, AInputs);

  const Real width = FWidth;
  const Real height = FHeight;
  if (FNodeSides == 6) {
    FRadius = std::max(width + 0.5, height * kRowPitch) / 2;
  } else {
    FRadius = std::max(width, FNodeSides == 3 ? 2 * height * kRowPitch : height) / 2;
  }
  for (Cardinal number = 0; TZRSelfOrganizingNode & node : *this) Place(node, number++);
}

void TZRSelfOrganizingNodes::SetNodesSize(std::size_t ACount, std::size_t AInputs) {
  // Everything that can fail comes first.
  ChargeFormAllowance(ACount, AInputs + kOverheadValues);
  FItems.reserve(ACount);
  decltype(FItems) added(ACount - std::min(ACount, FItems.size()));
  for (auto& node : added) node = std::make_unique<TZRSelfOrganizingNode>();
  std::vector<std::vector<Real>> weights(ACount, std::vector<Real>(AInputs));

  std::ranges::move(added, std::back_inserter(FItems));
  FItems.resize(ACount);
  for (std::size_t i = 0; i < ACount; ++i) FItems[i]->FWeights.FItems = std::move(weights[i]);
}

void TZRSelfOrganizingNodes::Place(TZRSelfOrganizingNode& ANode, Cardinal ANumber) const {
  const Cardinal row = ANumber / FWidth;
  ANode.FX = ANumber % FWidth - FWidth / 2.0;
  ANode.FY = row - FHeight / 2.0;
  if (FNodeSides == 6) {
    ANode.FX += row % 2 == 1 ? 0.5 : 0.0;
    ANode.FY *= kRowPitch;
  } else if (FNodeSides == 3) {
    // The parity is that of the node's number, not of its column, so an odd width raises whole columns.
    ANode.FY = ANode.FY * 2 * kRowPitch + (row % 2 != ANumber % 2 ? 0.5 : 0.0);
  }
}

const TPropertyTable& TZRSelfOrganizingNodes::PublishedProperties() const {
  using T = TZRSelfOrganizingNodes;
  static const TPropertyTable table =
      Publish<T>(TKMPersistentNotify::PublishedProperties(),
                 {ValueProperty("NodeSides", &T::NodeSides, &T::SetNodeSides, kDefaultNodeSides),
                  ValueProperty("Width", &T::Width, &T::SetWidth, kDefaultSide),
                  ValueProperty("Height", &T::Height, &T::SetHeight, kDefaultSide)});
  return table;
}

}  // namespace zerith
