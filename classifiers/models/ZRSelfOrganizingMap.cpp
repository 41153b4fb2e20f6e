#include "classifiers/models/ZRSelfOrganizingMap.h"

#include <cmath>

#include "classifiers/core/Kernels.h"
#include "classifiers/core/Registration.h"
#include "classifiers/core/SampleOrder.h"
#include "platform/framework/Property.h"

namespace zerith {

const TPropertyTable& TZRSelfOrganizingMapTraining::PublishedProperties() const {
  using T = TZRSelfOrganizingMapTraining;
  static const TPropertyTable table =
      Publish<T>(TKMPersistentNotify::PublishedProperties(),
                 {ValueProperty("Epochs", &T::Epochs, &T::SetEpochs, kDefaultEpochs),
                  ValueProperty("LearningRate", &T::LearningRate, &T::SetLearningRate)});
  return table;
}

TZRSelfOrganizingMap::TZRSelfOrganizingMap(TComponent* AOwner)
    : TZRBasicEventClassifier(AOwner),
      FTrainingInputPin(this, FLock, std::bind_front(&TZRSelfOrganizingMap::TrainingInputDispatchOperation, this)),
      FNodes(this, FLock, std::bind_front(&TZRSelfOrganizingMap::DoReconfigure, this)),
      FInputs(this, FLock, std::bind_front(&TZRSelfOrganizingMap::DoReconfigure, this)),
      FTraining(this, FLock) {
  DoReconfigure(*this);
  Clear();  // A second time: every later draw of the process depends on how many were made here.
}

TZRSelfOrganizingMap::~TZRSelfOrganizingMap() {
  FHeldLock = FLock;
  FHeldGuard = FLock->Guard();
}

void TZRSelfOrganizingMap::DoReconfigure(TObject&) {
  FNodes.LayOut(static_cast<std::size_t>(FInputs.Count()));
  Clear();
}

void TZRSelfOrganizingMap::Clear() {
  for (TZRSelfOrganizingNode& node : FNodes) node.Randomize();
}

void TZRSelfOrganizingMap::Train(const Ref<IDRRealBufferArray>& ATraingData) {
  const auto samples = Require(*this, ATraingData, "the samples").Buffers();
  if (samples.empty()) return;
  const auto [shortest, longest] = std::ranges::minmax(samples, {}, &IDRRealBuffer::Size);
  const bool takesSize = FInputs.AutoSize() && FInputs.Count() == 0;
  const Integer inputs = takesSize ? static_cast<Integer>(longest->Size()) : FInputs.Count();
  TZRSelfOrganizingNode::CheckedFeatures(*this, shortest, inputs);
  if (FTraining.Epochs() <= 0) return;

  if (takesSize) FInputs.SetCurrentSize(inputs);
  RunSchedule(samples);
}

void TZRSelfOrganizingMap::RunSchedule(std::span<const Ref<IDRRealBuffer>> ASamples) {
  const Real epochs = FTraining.Epochs();
  // A radius of exactly 1 makes this infinite, which keeps the radius as it is.
  const Real timeConstant = epochs / std::log(FNodes.Radius());
  TSampleOrder order(ASamples.size());
  Real rate = FTraining.LearningRate();
  for (Integer epoch = 0; epoch < FTraining.Epochs(); ++epoch) {
    const Real radius = std::exp(-epoch / timeConstant) * FNodes.Radius();
    const Real epochRate = std::exp(-epoch / epochs) * FTraining.LearningRate();
    for (const std::size_t sample : order.Shuffle()) {
      const TZRSelfOrganizingNode* best = FindBestMatchingNode(ASamples[sample]);
      if (!best) continue;
      PullNeighborhood(*best, radius, ASamples[sample]->Values(), rate);
      rate = epochRate;  // only now: an epoch's first sample still has the rate of the epoch before
    }
  }
}

const TZRSelfOrganizingNode* TZRSelfOrganizingMap::FindBestMatchingNode(const Ref<IDRRealBuffer>& AFeatures) const {
  const auto features = TZRSelfOrganizingNode::CheckedFeatures(*this, AFeatures, FInputs.Count());
  const TZRSelfOrganizingNode* best = nullptr;
  Real smallest = kZRHuge;
  kernels::ForEachRowSum(
      kernels::tmSquaredDifference, FNodes.FItems.size(), [this](std::size_t ANode) { return WeightsOf(ANode); },
      features,
      [&](std::size_t ANode, Real ADistance) {
        if (!(ADistance < smallest)) return;
        smallest = ADistance;
        best = FNodes.FItems[ANode].get();
      });
  return best;
}

void TZRSelfOrganizingMap::PullNeighborhood(const TZRSelfOrganizingNode& ACenter, Real ARadius,
                                            std::span<const Real> AFeatures, Real ARate) {
  const Real squaredRadius = ARadius * ARadius;
  for (TZRSelfOrganizingNode& node : FNodes) {
    const Real dx = ACenter.FX - node.FX;
    const Real dy = ACenter.FY - node.FY;
    const Real squaredDistance = dx * dx + dy * dy;
    if (squaredDistance >= squaredRadius) continue;
    const Real influence = std::exp(-squaredDistance / (2 * squaredRadius));
    kernels::Best().MoveToward(node.FWeights.FItems, AFeatures, ARate * influence);
  }
}

void TZRSelfOrganizingMap::Predict(const Ref<IDRRealBuffer>& AFeatures) {
  const auto features = TZRSelfOrganizingNode::CheckedFeatures(*this, AFeatures, FInputs.Count());
  const auto distances = TDRRealBuffer::Create(static_cast<Cardinal>(FNodes.Count()));
  const std::span<Real> values = distances->Values();
  kernels::AddRowSums(
      kernels::tmSquaredDifference, [this](std::size_t ANode) { return WeightsOf(ANode); }, features, values);
  kernels::Best().TakeSquareRoots(values);
  Integer nearest = 0;
  Real smallest = kZRHuge;
  for (std::size_t node = 0; node < values.size(); ++node) {
    if (!(values[node] < smallest)) continue;
    smallest = values[node];
    nearest = static_cast<Integer>(node);
  }

  TZRClassifierResult result(nearest, distances);
  Announce(FOnResult, AFeatures, result, nearest, FOutputPin.get(), distances);
}

TPFNotifyStates TZRSelfOrganizingMap::TrainingInputDispatchOperation(TPFPin&, const TGUID& ADataType,
                                                                     const Ref<IPFNotifyOperation>& AOperation,
                                                                     TPFNotifyStates) {
  const auto* supplied = As<TPFSuppliedBufferOperation>(AOperation->GetInstance());
  if (!supplied) return {};
  if (ADataType == IPFDRRealBufferArrayStream::GUID) {
    Train(Query<IDRRealBufferArray>(supplied->Data()->MakeCopy()));
  } else {
    Train(TDRRealBuffer::Create(supplied->Data()));
  }
  return {};
}

void TZRSelfOrganizingMap::Imitate(TPersistent& AOriginal) {
  // Each setting lays the grid out. Starting from one node, no grid on the way is larger than the original.
  FNodes.SetWidth(1);
  FNodes.SetHeight(1);
  TZRBasicEventClassifier::Imitate(AOriginal);
}

const TPropertyTable& TZRSelfOrganizingMap::PublishedProperties() const {
  using T = TZRSelfOrganizingMap;
  static const TPropertyTable table =
      Publish<T>(TZRBasicEventClassifier::PublishedProperties(),
                 {ObjectProperty("Inputs", &T::Inputs), ObjectProperty("Nodes", &T::Nodes),
                  ObjectProperty("Training", &T::Training)});
  return table;
}

void ZRSelfOrganizingMap::RegisterPkg() { RegisterOnPalette<TZRSelfOrganizingMap>(); }

}  // namespace zerith
