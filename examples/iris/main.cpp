// Trains the models on a table of measurements and scores them on the rows that were held back.

#include <iostream>

#include "classifiers/core/ZRTrainingData.h"
#include "classifiers/models/ZRKNearestNeighbor.h"
#include "classifiers/models/ZRNaiveBayes.h"
#include "classifiers/models/ZRNeuralNetwork.h"
#include "classifiers/models/ZRRadialBasisFunctionNetwork.h"
#include "classifiers/models/ZRSelfOrganizingMap.h"
#include "examples/iris/DataSet.h"
#include "examples/iris/MapPicture.h"
#include "examples/iris/ProgressBar.h"
#include "examples/iris/Scoring.h"

namespace zerith::iris {
namespace {

void Feed(TZRTrainingData& ACollector, const std::vector<TRow>& ARows) {
  TPFZRRealFeaturesSourcePin sensor;
  TPFRealSourcePin teacher;
  sensor.Connect(ACollector.FeaturesInputPin());
  teacher.Connect(ACollector.ResposeInputPin());
  for (const TRow& row : ARows) {
    sensor.SubmitBuffer(row.Features);
    teacher.SubmitReal(static_cast<Real>(row.Class));
  }
}

// A file holds what a model has learnt; its settings come from Assign, or from a form.
template <class TModel>
void Score(std::string_view ATitle, TModel& AModel, const TDataSet& AData) {
  TModel reloaded;
  reloaded.Assign(AModel);
  Report(ATitle, AModel, reloaded, AData.HeldBack);
}

void RunClassifiers(const TDataSet& AData) {
  std::cout << "\nClassifiers, trained from one collector\n";
  TZRKNearestNeighbor knn;
  knn.SetK(5);
  TZRNaiveBayes gaussian;
  TZRRadialBasisFunctionNetwork radial;
  radial.SetMinInfluenceField(0.5);

  TZRTrainingData collector;
  collector.OutputPin().Connect(knn.TrainingInputPin());
  collector.OutputPin().Connect(gaussian.TrainingInputPin());
  collector.OutputPin().Connect(radial.TrainingInputPin());
  Feed(collector, AData.Training);
  collector.Train(false);

  Score("k-nearest-neighbour", knn, AData);
  Score("Gaussian", gaussian, AData);
  Score("radial basis", radial, AData);
}

std::vector<Ref<IDRRealBuffer>> FeaturesOf(const std::vector<TRow>& ARows) {
  std::vector<Ref<IDRRealBuffer>> features(ARows.size());
  std::ranges::transform(ARows, features.begin(), &TRow::Features);
  return features;
}

// The network's class is the index of its largest output, so each class gets an output of its own.
std::vector<Ref<IDRRealBuffer>> TargetsOf(const TDataSet& AData) {
  std::vector<Ref<IDRRealBuffer>> targets;
  for (const TRow& row : AData.Training) {
    targets.push_back(TDRRealBuffer::Create(static_cast<Cardinal>(AData.ClassNames.size())));
    targets.back()->Values()[row.Class] = 1.0;
  }
  return targets;
}

void RunNetwork(std::string_view ATitle, TZRNeuralNetworkTrain&& ATrainer, const TDataSet& AData) {
  TZRNeuralNetwork network;
  network.Inputs().SetAutoSize(true);
  network.Outputs().SetAutoSize(true);
  network.HiddenLayers().Add().SetCountNeurons(8);

  ATrainer.SetNeuralNetwork(&network);
  ATrainer.TerminationCriteria().SetTerminationTypes({ttIteration});
  ATrainer.TerminationCriteria().SetMaxIteration(200);
  ATrainer.SetOnProgress(ProgressBar(ATitle));
  ATrainer.Train(FeaturesOf(AData.Training), TargetsOf(AData));
  Score(ATitle, network, AData);
}

void RunMap(const TDataSet& AData) {
  std::cout << "\nSelf-organising map, trained without labels: the class that each node attracts\n";
  TZRSelfOrganizingMap map;
  map.Inputs().SetAutoSize(true);
  map.Nodes().SetWidth(12);
  map.Nodes().SetHeight(5);
  map.Train(FeaturesOf(AData.Training));

  TZRSelfOrganizingMap reloaded;
  reloaded.SetInputs(map.Inputs());
  CheckReload(map, reloaded, AData.HeldBack);
  DrawMap(map, AData);
}

void Run(const std::filesystem::path& AFileName) {
  const TDataSet data = ReadDataSet(AFileName);
  std::cout << AFileName.filename().string() << ": " << data.ClassNames.size() << " classes, " << data.Training.size()
            << " rows to learn from, " << data.HeldBack.size() << " held back\n";
  RunClassifiers(data);
  std::cout << "\nNeural network with 8 hidden neurons\n";
  RunNetwork("back-propagation", TZRNeuralNetworkBackpropTrain(), data);
  RunNetwork("resilient propagation", TZRNeuralNetworkRPropTrain(), data);
  RunMap(data);
}

}  // namespace
}  // namespace zerith::iris

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::cerr << "usage: iris FILE.csv\n";
    return 2;
  }
  zerith::iris::Run(argv[1]);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
