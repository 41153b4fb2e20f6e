#include "classifiers/models/neural_network/Network.h"

#include "classifiers/models/neural_network/Trainer.h"
#include "platform/framework/Form.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

// Roughly what a neuron takes beside its weights, and a layer's bookkeeping, counted in values.
constexpr std::size_t kOverheadValues = 8;

void DrawNeuron(TZRLayerArrays& ALayer, std::size_t ANeuron) {
  ALayer.FBias[ANeuron] = GZRRealRng(-1.0, 1.0);
  for (Real& weight : ALayer.FSynapseWArray[ANeuron]) weight = GZRRealRng(-1.0, 1.0);
}

// A copy of the layer in a new shape, or nothing if it has that shape. A neuron whose row still fits keeps its values.
std::optional<TZRLayerArrays> Reshaped(const TZRLayerArrays& ALayer, std::size_t ANeurons, std::size_t AFanIn) {
  const auto& rows = ALayer.FSynapseWArray;
  if (rows.size() == ANeurons && (rows.empty() || rows.front().size() == AFanIn)) return std::nullopt;

  ChargeFormAllowance(ANeurons, AFanIn + kOverheadValues);
  TZRLayerArrays layer = ALayer;
  layer.Resize(ANeurons);
  for (std::size_t j = 0; j < ANeurons; ++j) {
    if (layer.FSynapseWArray[j].size() == AFanIn) continue;
    layer.FSynapseWArray[j] = std::vector<Real>(AFanIn);
    DrawNeuron(layer, j);
  }
  return layer;
}

}  // namespace

TZRNeuralNetwork::TZRNeuralNetwork(TComponent* AOwner)
    : TZRBasicEventClassifier(AOwner),
      FInputs(this, FLock, std::bind_front(&TZRNeuralNetwork::DoChange, this)),
      FOutputs(this, FLock, std::bind_front(&TZRNeuralNetwork::DoChange, this)) {}

TZRNeuralNetwork::~TZRNeuralNetwork() {
  while (!FTrainList.empty()) FTrainList.back()->SetNeuralNetwork(nullptr);
}

void TZRNeuralNetwork::DoChange(TObject&) { Reshape(WantedShape()); }

TZRNeuralNetwork::TShape TZRNeuralNetwork::WantedShape() {
  ChargeFormAllowance(static_cast<std::size_t>(FHiddenLayers.Count()), kOverheadValues);
  TShape shape{static_cast<std::size_t>(FInputs.Count()), static_cast<std::size_t>(FOutputs.Count()), {}, {}};
  for (TZRHiddenNeuronLayer& hidden : FHiddenLayers) {
    shape.Layers.push_back(&hidden.FNeuronLayer);
    shape.Neurons.push_back(static_cast<std::size_t>(hidden.CountNeurons()));
  }
  shape.Layers.push_back(&FOutputs.FNeuronLayer);
  shape.Neurons.push_back(FOutputs.FHasNeurons ? shape.Outputs : 0);
  return shape;
}

void TZRNeuralNetwork::Reshape(TShape AShape) {
  if (AShape == FShape) return;
  AlertWatches();

  // Everything that can fail comes first.
  const std::pair<std::vector<Real>*, std::size_t> terminalArrays[] = {
      {&FInputs.FAxonArray, AShape.Inputs},   {&FInputs.FSlopes, AShape.Inputs},
      {&FInputs.FOffsets, AShape.Inputs},     {&FOutputs.FSlopes, AShape.Outputs},
      {&FOutputs.FOffsets, AShape.Outputs},   {&FOutputs.FInvSlopes, AShape.Outputs},
      {&FOutputs.FInvOffsets, AShape.Outputs}};
  for (const auto& [array, size] : terminalArrays) {
    if (size > array->size()) ChargeFormAllowance(size, 1);
    array->reserve(size);
  }
  std::vector<std::optional<TZRLayerArrays>> reshaped(AShape.Layers.size());
  for (std::size_t l = 0; l < AShape.Layers.size(); ++l) {
    reshaped[l] = Reshaped(*AShape.Layers[l], AShape.Neurons[l], l == 0 ? AShape.Inputs : AShape.Neurons[l - 1]);
  }
  FLayers.FItems = AShape.Layers;

  for (const auto& [array, size] : terminalArrays) array->resize(size);
  for (std::size_t l = 0; auto& arrays : reshaped) {
    TZRLayerArrays& layer = *AShape.Layers[l++];
    if (arrays) layer = std::move(*arrays);
  }
  FShape = std::move(AShape);
}

void TZRNeuralNetwork::MakeOutputNeurons() {
  if (FOutputs.FNeuronLayer.Count() != FOutputs.Count()) FOutputs.NotifyProp();
}

void TZRNeuralNetwork::Clear() {
  DoChange(*this);
  for (TZRNeuralNetworkLayer& layer : FLayers) {
    for (std::size_t j = 0; j < layer.FBias.size(); ++j) DrawNeuron(layer, j);
  }
}

void TZRNeuralNetwork::Forward(std::span<const Real> AFeatures, bool ATraining, const TZRShapeWatch& AWatch) {
  std::span<Real> values = FInputs.FAxonArray;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = FInputs.Scale(i, AFeatures[i]);
  for (TZRNeuralNetworkLayer& layer : FLayers) {
    layer.Propagate(values, layer.FAxonArray, ATraining ? layer.FDerivativeArray : std::span<Real>(), AWatch);
    values = layer.FAxonArray;
  }
  if (ATraining) return;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = FOutputs.Scale(i, values[i]);
}

Ref<IDRRealBuffer> TZRNeuralNetwork::IntPredict(const Ref<IDRRealBuffer>& AFeatures, bool ATraining, Integer& AClass) {
  const auto features = Require(*this, AFeatures, "the features").Values();
  if (FLayers.Count() == 0) Fail<EListError>(*this, "list index out of bounds (0): the network has no layers yet");
  if (features.size() != FInputs.FAxonArray.size()) {
    Fail(*this, "got ", features.size(), " features, the input layer has ", FInputs.FAxonArray.size());
  }
  if (FOutputs.Count() == 0) Fail<EInvalidOperation>(*this, "the output layer has no outputs");

  MakeOutputNeurons();
  Forward(features, ATraining, Watch());
  const std::vector<Real>& outputs = FOutputs.FNeuronLayer.FAxonArray;
  std::size_t largest = 0;
  for (std::size_t i = 1; i < outputs.size(); ++i) largest = outputs[i] > outputs[largest] ? i : largest;
  AClass = static_cast<Integer>(largest);
  return TDRRealBuffer::Create(outputs);
}

void TZRNeuralNetwork::Predict(const Ref<IDRRealBuffer>& AFeatures) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): an axon handler may drop the caller's reference
  const Ref<IDRRealBuffer> features = AFeatures;
  Integer resultClass = 0;
  const auto outputs = IntPredict(features, false, resultClass);
  TZRClassifierResult result(resultClass, outputs);
  Announce(FOnResult, features, result, resultClass, FOutputPin.get(), outputs);
}

const TPropertyTable& TZRNeuralNetwork::PublishedProperties() const {
  using T = TZRNeuralNetwork;
  static const TPropertyTable table = Publish<T>(
      TZRBasicEventClassifier::PublishedProperties(),
      {EventProperty("_Outputs", &T::GetHidden_, &T::SetHidden_), ObjectProperty("HiddenLayers", &T::HiddenLayers),
       ObjectProperty("Inputs", &T::Inputs), ObjectProperty("Outputs", &T::Outputs)});
  return table;
}

}  // namespace zerith
