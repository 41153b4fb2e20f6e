// The trained data of TZRNeuralNetwork.

#include "classifiers/models/neural_network/Network.h"

namespace zerith {
namespace {

// The current size, unless that would pass the end of the arrays or drop a scale that has been set.
std::size_t PairsToWrite(const TZRScaleArrays& AScales, Integer ACurrentSize) {
  const std::size_t count = AScales.FSlopes.size();
  const auto current = static_cast<std::size_t>(ACurrentSize);
  for (std::size_t i = current; i < count; ++i) {
    if (AScales.FSlopes[i] != 0.0 || AScales.FOffsets[i] != 0.0) return count;
  }
  return std::min(current, count);
}

void WriteScales(TWriter& AWriter, const TZRScaleArrays& AScales, Integer ACurrentSize) {
  const std::size_t pairs = PairsToWrite(AScales, ACurrentSize);
  AWriter.WriteCount(pairs);
  AWriter.WriteListBegin();
  for (std::size_t i = 0; i < pairs; ++i) AWriter.WriteFloats({{AScales.FOffsets[i], AScales.FSlopes[i]}});
  AWriter.WriteListEnd();
}

/// Offset and slope in turn, for the first Size inputs or outputs.
struct TStoredScales {
  explicit TStoredScales(TReader& AReader) : Size(AReader.ReadCount()), Pairs(AReader.ReadFloatList(2 * Size)) {}

  void CopyTo(TZRScaleArrays& AScales) const {
    for (std::size_t i = 0; i < AScales.FSlopes.size(); ++i) {
      AScales.FOffsets[i] = i < Size ? Pairs[2 * i] : 0.0;
      AScales.FSlopes[i] = i < Size ? Pairs[2 * i + 1] : 0.0;
    }
  }

  std::size_t Size;
  std::vector<Real> Pairs;
};

TZRLayerArrays ReadLayer(TReader& AReader) {
  TZRLayerArrays layer;
  AReader.ReadListBegin();
  while (!AReader.EndOfList()) {
    layer.FBias.push_back(AReader.ReadFloat());
    layer.FSynapseWArray.push_back(AReader.ReadFloatList());
  }
  AReader.ReadListEnd();
  layer.Resize(layer.FBias.size());
  return layer;
}

void CheckCount(const TObject& ANetwork, std::string_view AWhat, std::size_t AStored, std::size_t AWanted) {
  if (AStored != AWanted)
    Fail<EReadError>(ANetwork, "the stored data have ", AStored, " ", AWhat, " where the network has ", AWanted);
}

}  // namespace

void TZRNeuralNetwork::WriteTrainedData(TWriter& AWriter) const {
  AWriter.WriteListBegin();
  WriteScales(AWriter, FInputs, FInputs.CurrentSize());
  WriteScales(AWriter, FOutputs, FOutputs.CurrentSize());
  AWriter.WriteListBegin();
  for (const TZRNeuralNetworkLayer& layer : FLayers) {
    AWriter.WriteListBegin();
    for (std::size_t j = 0; j < layer.FBias.size(); ++j) {
      AWriter.WriteFloat(layer.FBias[j]);
      AWriter.WriteFloatList(layer.FSynapseWArray[j]);
    }
    AWriter.WriteListEnd();
  }
  AWriter.WriteListEnd();
  AWriter.WriteListEnd();
}

void TZRNeuralNetwork::ReadTrainedData(TReader& AReader) {
  AReader.ReadListBegin();
  const TStoredScales inputs(AReader);
  const TStoredScales outputs(AReader);
  std::vector<TZRLayerArrays> layers;
  AReader.ReadListBegin();
  while (!AReader.EndOfList()) layers.push_back(ReadLayer(AReader));
  AReader.ReadListEnd();
  AReader.ReadListEnd();
  CheckStoredShape(inputs.Size, outputs.Size, layers);

  AlertWatches();
  // Outputs that go must go first, or each would get a weight for every new input.
  FOutputs.SetCurrentSize(std::min(FOutputs.CurrentSize(), static_cast<Integer>(outputs.Size)));
  FInputs.SetCurrentSize(static_cast<Integer>(inputs.Size));
  FOutputs.SetCurrentSize(static_cast<Integer>(outputs.Size));
  FOutputs.FHasNeurons = !layers.empty() && !layers.back().FBias.empty();
  DoChange(*this);
  if (layers.empty()) Reshape({});

  inputs.CopyTo(FInputs);
  outputs.CopyTo(FOutputs);
  for (std::size_t l = 0; TZRLayerArrays & layer : FLayers) layer = std::move(layers[l++]);
}

// While a terminal layer keeps its first settings, a network may lack its output neurons, or have no layers at all.
// Which it is depends on the setters that have run rather than on the settings, so the stored data decide.
void TZRNeuralNetwork::CheckStoredShape(std::size_t AInputs, std::size_t AOutputs,
                                        std::span<const TZRLayerArrays> ALayers) const {
  const auto untouched = [](const TZRNeuralNetworkTerminalLayer& ALayer) {
    return !ALayer.AutoSize() && ALayer.Size() == TZRNeuralNetworkTerminalLayer::kDefaultSize;
  };
  const bool storedNew = ALayers.empty() && AInputs == 0 && AOutputs == 0;
  if (storedNew && FHiddenLayers.Count() == 0 && untouched(FInputs) && untouched(FOutputs)) return;

  std::size_t fanIn = FInputs.CountAfterLoading(AInputs);
  std::vector<std::size_t> neurons;
  for (const TZRHiddenNeuronLayer& hidden : FHiddenLayers)
    neurons.push_back(static_cast<std::size_t>(hidden.CountNeurons()));
  neurons.push_back(FOutputs.CountAfterLoading(AOutputs));
  CheckCount(*this, "layers", ALayers.size(), neurons.size());
  if (untouched(FOutputs) && ALayers.back().FBias.empty()) neurons.back() = 0;

  for (std::size_t l = 0; l < ALayers.size(); fanIn = neurons[l++]) {
    CheckCount(*this, "neurons in a layer", ALayers[l].FBias.size(), neurons[l]);
    for (const auto& row : ALayers[l].FSynapseWArray) CheckCount(*this, "weights for a neuron", row.size(), fanIn);
  }
}

}  // namespace zerith
