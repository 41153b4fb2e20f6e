#pragma once

#include <memory>
#include <span>
#include <vector>

#include "classifiers/models/neural_network/LayerSettings.h"

namespace zerith {

class TZRNeuralNetworkTrain;

/// A feed-forward network: scaled inputs, any number of hidden layers, and output neurons scaled back to the units
/// of the data. The class of a prediction is the index of its largest output, so with one output it is always 0.
///
/// A trainer component that points at the network trains it. Saved data hold the scales and weights, and load only
/// into a network with the same settings. Calls on a network and its trainers must not overlap.
class ZERITH_EXPORT TZRNeuralNetwork : public TZRBasicEventClassifier {
 public:
  explicit TZRNeuralNetwork(TComponent* AOwner = nullptr);

  /// Detaches every trainer.
  ~TZRNeuralNetwork() override;

  TZRHiddenNeuronLayers& HiddenLayers() { return FHiddenLayers; }
  const TZRHiddenNeuronLayers& HiddenLayers() const { return FHiddenLayers; }
  void SetHiddenLayers(const TZRHiddenNeuronLayers& AValue) { FHiddenLayers.Assign(AValue); }

  TZRNeuralNetworkInputLayer& Inputs() { return FInputs; }
  const TZRNeuralNetworkInputLayer& Inputs() const { return FInputs; }
  void SetInputs(const TZRNeuralNetworkInputLayer& AValue) { FInputs.Assign(AValue); }

  TZRNeuralNetworkOutputLayer& Outputs() { return FOutputs; }
  const TZRNeuralNetworkOutputLayer& Outputs() const { return FOutputs; }
  void SetOutputs(const TZRNeuralNetworkOutputLayer& AValue) { FOutputs.Assign(AValue); }

  /// Carries the outputs of each prediction.
  TPFZRRealFeaturesSourcePin& OutputPin() { return *FOutputPin; }

  /// The way to single neurons and weights. Empty until the network is configured: by a changed setting, by Clear, by
  /// training or by loading.
  TZRNeuronLayers& Layers() { return FLayers; }
  const TZRNeuronLayers& Layers() const { return FLayers; }
  TZRNeuronLayers& GetQH_Layers() { return Layers(); }

  /// Draws every bias and weight anew. The scales stay.
  void Clear();

  /// Raises OnResult, then sends the class on ClassOutputPin and the outputs on OutputPin. An untrained network of
  /// fixed sizes gives zeros.
  ///
  /// Throws EListError before the network is configured, EArgumentException unless there is one feature per input,
  /// and EInvalidOperation when it has no outputs or an axon handler reshapes or destroys it.
  void Predict(const Ref<IDRRealBuffer>& AFeatures);

  const TPropertyTable& PublishedProperties() const override;

 protected:
  friend class TZRHiddenNeuronLayer;
  friend class TZRHiddenNeuronLayers;
  friend class TZRNetworkAccess;

  void IntProcess(const Ref<IDRRealBuffer>& AFeatures) override { Predict(AFeatures); }
  void ReadTrainedData(TReader& AReader) override;
  void WriteTrainedData(TWriter& AWriter) const override;

  /// Brings every array into the shape that the settings ask for, or throws and leaves them all as they were. Nothing
  /// else changes a shape, so every weight row always has the length of the layer before it.
  void DoChange(TObject& ASender);

  /// One forward pass; gives the outputs and sets their class. With ATraining the outputs stay axon values, and the
  /// layers keep their derivatives.
  Ref<IDRRealBuffer> IntPredict(const Ref<IDRRealBuffer>& AFeatures, bool ATraining, Integer& AClass);

  void AddTrain(TZRNeuralNetworkTrain& ATrain) { FTrainList.push_back(&ATrain); }
  void RemoveTrain(TZRNeuralNetworkTrain& ATrain) { EraseFromBack(FTrainList, &ATrain); }

  std::unique_ptr<TPFZRRealFeaturesSourcePin> FOutputPin = MakeOutputPin();
  TZRNeuralNetworkInputLayer FInputs;
  TZRNeuralNetworkOutputLayer FOutputs;
  TZRHiddenNeuronLayers FHiddenLayers{*this};
  TZRNeuronLayers FLayers;
  std::vector<TZRNeuralNetworkTrain*> FTrainList;

 private:
  struct TShape {
    std::size_t Inputs = 0;
    std::size_t Outputs = 0;
    std::vector<TZRNeuralNetworkLayer*> Layers;
    std::vector<std::size_t> Neurons;  // per layer

    bool operator==(const TShape&) const = default;
  };

  TShape WantedShape();
  void Reshape(TShape AShape);
  void MakeOutputNeurons();
  void Forward(std::span<const Real> AFeatures, bool ATraining, const TZRShapeWatch& AWatch);
  void CheckStoredShape(std::size_t AInputs, std::size_t AOutputs, std::span<const TZRLayerArrays> ALayers) const;

  TZRShapeWatch Watch() const { return TZRShapeWatch(FShapeToken); }
  void AlertWatches() { FShapeToken = std::make_shared<char>(); }

  TShape FShape;
  std::shared_ptr<const void> FShapeToken = std::make_shared<char>();
};

}  // namespace zerith
