#pragma once

#include <optional>

#include "classifiers/core/ZRTrainingData.h"
#include "classifiers/models/ZRKNearestNeighbor.h"
#include "classifiers/models/ZRNaiveBayes.h"
#include "classifiers/models/ZRRadialBasisFunctionNetwork.h"
#include "classifiers/models/ZRSelfOrganizingMap.h"
#include "tests/support/Networks.h"
#include "tests/support/Signals.h"

/// Small trained instances of every model, all over three features. Configure gives a model the settings that its
/// trained data need; Learn trains it on samples that depend on the seed.
namespace zerith::models {

inline constexpr std::size_t kFeatures = 3;

inline void Configure(TZRTrainableBasicClassifier&) {}

inline void Learn(TZRTrainableBasicClassifier& AModel, Cardinal ASeed) {
  const TTable samples = RandomTable(12, kFeatures, ASeed);
  TReals labels;
  for (const TReals& sample : samples) labels.push_back(sample[0] < 0 ? -0.5 : ASeed);
  Train(AModel, samples, labels);
}

inline void Configure(TZRNeuralNetwork& AModel) {
  SizeFromData(AModel, {2, 5});
  AModel.HiddenLayers().Items(1).SetNeuronType(ntGaussian);
  AModel.Outputs().SetNeuronType(ntIdentity);
}

inline void Learn(TZRNeuralNetwork& AModel, Cardinal ASeed) {
  TZRNeuralNetworkRPropTrain trainer;
  trainer.SetNeuralNetwork(&AModel);
  trainer.Train(Buffers(RandomTable(12, kFeatures, ASeed)), Buffers(RandomTable(12, 1 + ASeed, 0)));
}

inline void Configure(TZRSelfOrganizingMap& AModel) {
  AModel.Nodes().SetWidth(3);
  AModel.Nodes().SetHeight(2);
  AModel.Nodes().SetNodeSides(6);
  AModel.Inputs().SetSize(kFeatures);
  AModel.Training().SetEpochs(4);
}

inline void Learn(TZRSelfOrganizingMap& AModel, Cardinal ASeed) {
  AModel.Train(Buffers(RandomTable(12, kFeatures, ASeed)));
}

/// All that a model sends for a fixed set of inputs, which ADeliver takes to it: any output vectors, then the classes.
template <class TModel, class TDeliver>
TTable Answers(TModel& AModel, TDeliver ADeliver) {
  const TRealRecorder classes(AModel.ClassOutputPin());
  std::optional<TFeaturesRecorder> outputs;
  if constexpr (requires { AModel.OutputPin(); }) outputs.emplace(AModel.OutputPin());
  for (const auto& input : Buffers(RandomTable(20, kFeatures, 99))) ADeliver(input);

  TTable answers = outputs ? outputs->Vectors : TTable();
  answers.push_back(classes.Values);
  return answers;
}

template <class TModel>
TTable Answers(TModel& AModel) {
  return Answers(AModel, [&](const Ref<IDRRealBuffer>& AInput) { AModel.Predict(AInput); });
}

inline void RegisterAll() {
  ZRTrainingData::RegisterPkg();
  ZRSelfOrganizingMap::RegisterPkg();
  ZRNeuron::RegisterPkg();
  ZRNeuralNetwork::RegisterPkg();
  ZRNaiveBayes::RegisterPkg();
  ZRKNearestNeighbor::RegisterPkg();
  ZRRadialBasisFunctionNetwork::RegisterPkg();
}

template <class TModel>
TModel& AddTrained(TComponent& AOwner, const char* AName) {
  auto& model = AOwner.CreateComponent<TModel>(AName);
  model.SetSaveTraining(true);
  Configure(model);
  Learn(model, 1);
  return model;
}

/// Gives the owner all nine components, with changed settings and trained data.
inline void Populate(TComponent& AOwner) {
  AOwner.CreateComponent<TZRTrainingData>("Collector");

  auto& backprop = AOwner.CreateComponent<TZRNeuralNetworkBackpropTrain>("Backprop");
  backprop.SetNeuralNetwork(&AddTrained<TZRNeuralNetwork>(AOwner, "Network"));
  backprop.TerminationCriteria().SetTerminationTypes({ttEpsilon});
  backprop.TerminationCriteria().SetMaxIteration(7);
  backprop.TerminationCriteria().SetEpsilon(0.5);
  backprop.SetNormalizeTrainingWeights(true);
  backprop.Weights().SetInit(false);
  backprop.Weights().SetMoment(3);
  backprop.Weights().SetScale(0.25);

  auto& rprop = AOwner.CreateComponent<TZRNeuralNetworkRPropTrain>("RProp");
  rprop.SetNeuralNetwork(backprop.NeuralNetwork());
  rprop.Weights().SetPlus(1.5);

  AddTrained<TZRSelfOrganizingMap>(AOwner, "Map");
  AddTrained<TZRNaiveBayes>(AOwner, "Gaussian");
  AddTrained<TZRKNearestNeighbor>(AOwner, "Nearest").SetK(3);

  auto& radial = AddTrained<TZRRadialBasisFunctionNetwork>(AOwner, "Radial");
  radial.SetMinInfluenceField(0);
  radial.Background().SetEnabled(true);
  radial.Background().SetCategory(9);

  auto& neuron = AOwner.CreateComponent<TZRNeuron>("Neuron");
  neuron.Synapses().Add();
  neuron.Synapses().Add().SetWeight(-2);
  neuron.SetBias(0.5);
  neuron.SetNeuronType(ntCustom);
}

}  // namespace zerith::models
