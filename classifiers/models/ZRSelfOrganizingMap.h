#pragma once

#include <memory>
#include <mutex>
#include <span>

#include "classifiers/core/ZRBasicClassifier.h"
#include "classifiers/models/self_organizing_map/Nodes.h"

namespace zerith {

/// The schedule of a map's training. Changing it never touches the weights.
class ZERITH_EXPORT TZRSelfOrganizingMapTraining : public TKMPersistentNotify {
 public:
  using TKMPersistentNotify::TKMPersistentNotify;

  /// The number of passes over the samples; 100 at first.
  Integer Epochs() const { return FEpochs; }
  void SetEpochs(Integer AValue) { FEpochs = AValue; }

  /// The rate of the first epoch, which falls toward 1/e of it; 0.1 at first.
  Real LearningRate() const { return FLearningRate; }
  void SetLearningRate(Real AValue) { FLearningRate = AValue; }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  static constexpr Integer kDefaultEpochs = 100;

  Integer FEpochs = kDefaultEpochs;
  Real FLearningRate = 0.1;
};

/// As a first base, holds a component's lock from its destructor's start until every other base has gone.
struct TZRDestructionGuard {
  Ref<IKMLock> FHeldLock;
  std::unique_lock<std::recursive_mutex> FHeldGuard;
};

/// A grid of nodes that learn, without labels, to spread over the feature vectors so that neighbours on the grid
/// resemble each other. The class of a prediction is the number of the node nearest to the input.
///
/// Features beyond the count of Inputs are ignored; fewer throw EArgumentException. Every real change of Inputs or
/// Nodes draws new random weights. Saved data bring the grid's settings with them. Calls on one instance must not
/// overlap.
class ZERITH_EXPORT TZRSelfOrganizingMap : private TZRDestructionGuard, public TZRBasicEventClassifier {
 public:
  explicit TZRSelfOrganizingMap(TComponent* AOwner = nullptr);
  ~TZRSelfOrganizingMap() override;

  /// The number of weights of every node.
  TZRBasicClassifierTerminalLayer& Inputs() { return FInputs; }
  const TZRBasicClassifierTerminalLayer& Inputs() const { return FInputs; }
  void SetInputs(const TZRBasicClassifierTerminalLayer& AValue) { FInputs.Assign(AValue); }

  TZRSelfOrganizingNodes& Nodes() { return FNodes; }
  const TZRSelfOrganizingNodes& Nodes() const { return FNodes; }
  void SetNodes(const TZRSelfOrganizingNodes& AValue) { FNodes.Assign(AValue); }

  TZRSelfOrganizingMapTraining& Training() { return FTraining; }
  const TZRSelfOrganizingMapTraining& Training() const { return FTraining; }
  void SetTraining(const TZRSelfOrganizingMapTraining& AValue) { FTraining.Assign(AValue); }

  /// Trains on every buffer, or list of buffers, that arrives.
  TDRPFComboRealIntMatrixSinkPin& TrainingInputPin() { return FTrainingInputPin; }

  /// Carries each prediction's distances.
  TPFZRRealFeaturesSourcePin& OutputPin() { return *FOutputPin; }

  /// Draws every weight anew.
  void Clear();

  /// Runs the whole schedule on these vectors, starting from the present weights. With AutoSize on and no input count
  /// yet, the longest vector sets it. A vector at no finite distance from any node is skipped; one that is too short
  /// throws before any weight has changed.
  void Train(const Ref<IDRRealBufferArray>& ATraingData);
  void Train(std::span<const Ref<IDRRealBuffer>> ATraingData) { Train(TDRRealBufferList::Create(ATraingData)); }
  void Train(const Ref<IDRRealBuffer>& ATraingData) { Train(TDRRealBufferList::Create({ATraingData})); }

  /// Raises OnResult with the Euclidean distance of every node, then sends the number of the first nearest node on
  /// ClassOutputPin and the distances on OutputPin. With no finite distance the class is 0.
  void Predict(const Ref<IDRRealBuffer>& AFeatures);

  const TPropertyTable& PublishedProperties() const override;

 protected:
  void Imitate(TPersistent& AOriginal) override;
  void IntProcess(const Ref<IDRRealBuffer>& AFeatures) override { Predict(AFeatures); }
  void ReadTrainedData(TReader& AReader) override;
  void WriteTrainedData(TWriter& AWriter) const override;

  /// The first node with the smallest distance; null when none is below kZRHuge.
  const TZRSelfOrganizingNode* FindBestMatchingNode(const Ref<IDRRealBuffer>& AFeatures) const;

  /// Lays the grid out and draws new weights.
  void DoReconfigure(TObject& ASender);

  TPFNotifyStates TrainingInputDispatchOperation(TPFPin& ASender, const TGUID& ADataType,
                                                 const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates AState);

  std::unique_ptr<TPFZRRealFeaturesSourcePin> FOutputPin = MakeOutputPin();
  TDRPFComboRealIntMatrixSinkPin FTrainingInputPin;
  TZRSelfOrganizingNodes FNodes;
  TZRBasicClassifierTerminalLayer FInputs;
  TZRSelfOrganizingMapTraining FTraining;

 private:
  struct TStoredGrid;

  std::span<const Real> WeightsOf(std::size_t ANode) const { return FNodes.FItems[ANode]->FWeights.FItems; }
  void RunSchedule(std::span<const Ref<IDRRealBuffer>> ASamples);
  void PullNeighborhood(const TZRSelfOrganizingNode& ACenter, Real ARadius, std::span<const Real> AFeatures,
                        Real ARate);
  TStoredGrid ReadGrid(TReader& AReader) const;
  void AdoptGrid(const TStoredGrid& AGrid);
};

namespace ZRSelfOrganizingMap {

/// Puts the map on the palette, which lets a form reader make it.
ZERITH_EXPORT void RegisterPkg();

}  // namespace ZRSelfOrganizingMap
}  // namespace zerith
