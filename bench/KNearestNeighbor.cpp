#include <malloc.h>

#include <algorithm>

#include "bench/Measure.h"
#include "bench/PlainSums.h"
#include "classifiers/models/ZRKNearestNeighbor.h"

namespace zerith::bench {
namespace {

constexpr std::size_t kSamples = 20'000;
constexpr std::size_t kNeighbors = 10;

class TPlainNeighbors {
 public:
  explicit TPlainNeighbors(const TSamples& ASamples) : FSamples(ASamples) {}

  /// The neighbours' distances, then the class.
  std::span<const Real> Predict(const Real* AInput) {
    FindNearest(AInput);
    std::ranges::fill(FVotes, 0);
    for (const TNeighbor& neighbor : FNearest) ++FVotes[neighbor.Class];
    const auto winner = std::ranges::max(FNearest, {}, [&](const TNeighbor& AOne) { return FVotes[AOne.Class]; });

    FAnswer.clear();
    for (const TNeighbor& neighbor : FNearest) FAnswer.push_back(std::sqrt(neighbor.Distance));
    FAnswer.push_back(static_cast<Real>(winner.Class));
    return FAnswer;
  }

 private:
  struct TNeighbor {
    Real Distance;
    std::size_t Class;
  };

  void FindNearest(const Real* AInput) {
    FNearest.assign(kNeighbors, {kZRHuge, 0});
    for (std::size_t i = 0; i < FSamples.Count(); ++i) {
      const Real distance = SquaredDistance(FSamples.Row(i), AInput);
      if (distance > FNearest.back().Distance) continue;
      std::size_t place = kNeighbors - 1;
      for (; place > 0 && FNearest[place - 1].Distance >= distance; --place) FNearest[place] = FNearest[place - 1];
      FNearest[place] = {distance, FSamples.Classes[i]};
    }
  }

  const TSamples& FSamples;
  std::vector<TNeighbor> FNearest;
  std::vector<int> FVotes = std::vector<int>(kClasses);
  TReals FAnswer;
};

Ref<TZRKNearestNeighbor> Trained(const TSamples& ASamples) {
  auto model = std::make_shared<TZRKNearestNeighbor>();
  model->SetK(kNeighbors);
  model->Train(ASamples.Features, ASamples.Labels, false);
  return model;
}

void Predict(benchmark::State& AState) {
  const TSamples samples(kSamples);
  const auto model = Trained(samples);
  TReals answer;
  model->SetOnResult([&](TObject&, const Ref<IDRRealBuffer>&, TZRKNearestNeighborResult& AResult) {
    answer.clear();
    for (const auto& neighbor : AResult) answer.push_back(neighbor.Distance());
    answer.push_back(AResult.ResultClass());
  });
  TPlainNeighbors plain(samples);
  MeasurePredictions(AState, 2.0, Text(kSamples, " samples"), *model, answer, plain);
}

void PredictGrowth(benchmark::State& AState) {
  MeasureGrowth(AState, kSamples / 10, [](const TSamples& ASamples) {
    return [model = Trained(ASamples), inputs = TSamples(20, 2)] {
      for (const auto& input : *inputs.Features) model->Predict(input);
    };
  });
}

void Storage(benchmark::State& AState) { MeasureStorage(AState, *Trained(TSamples(kSamples))); }

// With the allocator's own overhead.
double HeapBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void MeasureMemory(benchmark::State& AState, const std::function<void(TZRKNearestNeighbor&)>& AFill) {
  double held = 0.0;
  while (AState.KeepRunning()) {
    const double before = HeapBytes();
    TZRKNearestNeighbor model;
    AFill(model);
    held = HeapBytes() - before;
  }
  Report(AState, held / static_cast<double>(kSamples * kFeatures * sizeof(Real)), kAtMost, 1.4,
         "times the samples' bytes");
}

void TrainedMemory(benchmark::State& AState) {
  const TSamples samples(kSamples);
  MeasureMemory(AState, [&](TZRKNearestNeighbor& AModel) { AModel.Train(samples.Features, samples.Labels, false); });
}

void LoadedMemory(benchmark::State& AState) {
  TSnapshot saved(*Trained(TSamples(kSamples)));
  MeasureMemory(AState, [&](TZRKNearestNeighbor& AModel) { saved.LoadInto(AModel); });
}

BENCHMARK(Predict)->Name("k-NN Predict");
BENCHMARK(PredictGrowth)->Name("k-NN Predict growth");
BENCHMARK(Storage)->Name("k-NN storage");
BENCHMARK(TrainedMemory)->Name("k-NN memory, trained")->Iterations(1);
BENCHMARK(LoadedMemory)->Name("k-NN memory, loaded")->Iterations(1);

}  // namespace
}  // namespace zerith::bench
