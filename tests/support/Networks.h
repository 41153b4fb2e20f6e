#pragma once

#include <initializer_list>

#include "classifiers/models/ZRNeuralNetwork.h"
#include "platform/framework/Random.h"
#include "tests/support/Signals.h"

namespace zerith {

/// Per layer, a row for each neuron: its bias, then its weights.
using TWeights = std::vector<TTable>;

inline TWeights WeightsOf(const TZRNeuralNetwork& ANetwork) {
  TWeights layers;
  for (const TZRNeuralNetworkLayer& layer : ANetwork.Layers()) {
    layers.emplace_back();
    for (Integer j = 0; j < layer.Count(); ++j) {
      const TZRSynapses& synapses = layer.Items(j).Synapses();
      TReals& row = layers.back().emplace_back(1, layer.Items(j).Bias());
      for (Integer i = 0; i < synapses.Count(); ++i) row.push_back(synapses.Items(i).Weight());
    }
  }
  return layers;
}

inline void SetWeights(TZRNeuralNetwork& ANetwork, const TWeights& AWeights) {
  for (std::size_t l = 0; TZRNeuralNetworkLayer & layer : ANetwork.Layers()) {
    for (Integer j = 0; const TReals& row : AWeights.at(l++)) {
      TZRNeuralNetworkNeuron& neuron = layer.Items(j++);
      neuron.SetBias(row[0]);
      for (std::size_t i = 1; i < row.size(); ++i)
        neuron.Synapses().Items(static_cast<Integer>(i - 1)).SetWeight(row[i]);
    }
  }
}

/// A row for each input or output: its slope and its offset.
inline TTable ScalesOf(const TZRNeuralNetworkTerminalLayer& ALayer) {
  TTable rows;
  for (Integer i = 0; i < ALayer.Count(); ++i) rows.push_back({ALayer.Scales().Slope(i), ALayer.Scales().Offset(i)});
  return rows;
}

inline TReals OutputsFor(TZRNeuralNetwork& ANetwork, const TReals& AFeatures) {
  const TFeaturesRecorder outputs(ANetwork.OutputPin());
  ANetwork.Predict(Buffer(AFeatures));
  return outputs.Vectors.at(0);
}

/// Lets both terminal layers size themselves, with hidden layers of these sizes between them.
inline void SizeFromData(TZRNeuralNetwork& ANetwork, std::initializer_list<Integer> AHidden) {
  ANetwork.Inputs().SetAutoSize(true);
  ANetwork.Outputs().SetAutoSize(true);
  for (const Integer count : AHidden) ANetwork.HiddenLayers().Add().SetCountNeurons(count);
}

inline void StopAfter(TZRNeuralNetworkTrain& ATrainer, Integer AEpochs) {
  ATrainer.TerminationCriteria().SetTerminationTypes({ttIteration});
  ATrainer.TerminationCriteria().SetMaxIteration(AEpochs);
}

}  // namespace zerith
