#include "bench/Measure.h"
#include "bench/PlainNetwork.h"

namespace zerith::bench {
namespace {

constexpr std::size_t kSamples = 2'000;
constexpr Integer kHiddenNeurons = 128;
constexpr Integer kEpochs = 5;

Ref<IDRRealBufferArray> TargetsOf(const TSamples& ASamples) {
  auto targets = TDRRealBufferList::Create();
  for (const std::size_t label : ASamples.Classes) {
    TReals target(kClasses, -kTarget);
    target[label] = kTarget;
    targets->Append(TDRRealBuffer::Create(target));
  }
  return targets;
}

/// A network that has had one epoch of training, with a trainer that takes it further from there.
template <class TTrainer>
class TLearner {
 public:
  explicit TLearner(const TSamples& ASamples) : FFeatures(ASamples.Features), FTargets(TargetsOf(ASamples)) {
    Network.Inputs().SetAutoSize(true);
    Network.Outputs().SetAutoSize(true);
    Network.HiddenLayers().Add().SetCountNeurons(kHiddenNeurons);
    FTrainer.SetNeuralNetwork(&Network);
    FTrainer.TerminationCriteria().SetTerminationTypes({ttIteration});
    Train(1);
    FTrainer.Weights().SetInit(false);
    FStart.emplace(Network);
  }

  void TrainFromStart() {
    FStart->LoadInto(Network);
    Train(kEpochs);
  }

  TZRNeuralNetwork Network;

 private:
  void Train(Integer AEpochs) {
    FTrainer.TerminationCriteria().SetMaxIteration(AEpochs);
    FTrainer.Train(FFeatures, FTargets);
  }

  Ref<IDRRealBufferArray> FFeatures;
  Ref<IDRRealBufferArray> FTargets;
  TTrainer FTrainer;
  std::optional<TSnapshot> FStart;
};

using TBackprop = TZRNeuralNetworkBackpropTrain;
using TRProp = TZRNeuralNetworkRPropTrain;

void Predict(benchmark::State& AState) {
  TLearner<TRProp> learner{TSamples(kSamples)};
  Ref<IDRRealBuffer> answer;
  learner.Network.SetOnResult(KeepResults(answer));
  TPlainNetwork plain(learner.Network);
  MeasurePredictions(AState, 2.0, Text(kFeatures, "-", kHiddenNeurons, "-", kClasses), learner.Network, answer, plain);
}

template <class TTrainer, auto kTrainPlain>
void Train(benchmark::State& AState) {
  const TSamples samples(kSamples);
  TLearner<TTrainer> learner(samples);
  const TPlainNetwork start(learner.Network);
  TPlainNetwork plain = start;
  MeasureSpeedUp(
      AState, 1.5, kEpochs, Text("an epoch of ", kSamples, " samples"), [&] { learner.TrainFromStart(); },
      [&] { std::invoke(kTrainPlain, plain = start, samples, kEpochs); });
  RequireSame(TPlainNetwork(learner.Network).Parameters(), plain.Parameters());
}

template <class TTrainer>
void Growth(benchmark::State& AState) {
  MeasureGrowth(AState, kSamples / 2, [](const TSamples& ASamples) {
    return [learner = std::make_shared<TLearner<TTrainer>>(ASamples)] { learner->TrainFromStart(); };
  });
}

void Storage(benchmark::State& AState) {
  TLearner<TRProp> learner{TSamples(kSamples)};
  MeasureStorage(AState, learner.Network);
}

BENCHMARK(Predict)->Name("network Predict");
BENCHMARK(Train<TBackprop, &TPlainNetwork::Backprop>)->Name("back-propagation");
BENCHMARK(Growth<TBackprop>)->Name("back-propagation growth");
BENCHMARK(Train<TRProp, &TPlainNetwork::RProp>)->Name("resilient propagation");
BENCHMARK(Growth<TRProp>)->Name("resilient propagation growth");
BENCHMARK(Storage)->Name("network storage");

}  // namespace
}  // namespace zerith::bench
