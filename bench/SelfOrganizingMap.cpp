#include "bench/Measure.h"
#include "bench/PlainSums.h"
#include "classifiers/core/SampleOrder.h"
#include "classifiers/models/ZRSelfOrganizingMap.h"

namespace zerith::bench {
namespace {

constexpr std::size_t kSamples = 2'000;
constexpr Integer kEpochs = 5;

TReals WeightsOf(const TZRSelfOrganizingMap& AMap) {
  TReals weights;
  for (const auto& node : AMap.Nodes()) weights.insert(weights.end(), node.Weights().begin(), node.Weights().end());
  return weights;
}

class TPlainMap {
 public:
  explicit TPlainMap(const TZRSelfOrganizingMap& AMap)
      : FRadius(AMap.Nodes().Radius()), FRate(AMap.Training().LearningRate()), FWeights(WeightsOf(AMap)) {
    for (const auto& node : AMap.Nodes()) FPlaces.push_back({node.X(), node.Y()});
    FDistances.resize(FPlaces.size());
  }

  void Train(const TSamples& ASamples) {
    const Real epochs = kEpochs;
    TSampleOrder order(ASamples.Count());
    Real rate = FRate;
    for (Integer epoch = 0; epoch < kEpochs; ++epoch) {
      const Real radius = std::exp(-epoch / (epochs / std::log(FRadius))) * FRadius;
      const Real epochRate = std::exp(-epoch / epochs) * FRate;
      for (const std::size_t i : order.Shuffle()) {
        Pull(FPlaces[Nearest(ASamples.Row(i))], radius * radius, ASamples.Row(i), std::exchange(rate, epochRate));
      }
    }
  }

  std::span<const Real> Predict(const Real* AInput) {
    for (std::size_t n = 0; n < FDistances.size(); ++n) {
      FDistances[n] = std::sqrt(SquaredDistance(&FWeights[n * kFeatures], AInput));
    }
    return FDistances;
  }

  const TReals& Weights() const { return FWeights; }

 private:
  struct TPlace {
    Real X;
    Real Y;
  };

  std::size_t Nearest(const Real* ASample) const {
    std::size_t nearest = 0;
    Real smallest = kZRHuge;
    for (std::size_t n = 0; n < FPlaces.size(); ++n) {
      const Real distance = SquaredDistance(&FWeights[n * kFeatures], ASample);
      if (distance >= smallest) continue;
      smallest = distance;
      nearest = n;
    }
    return nearest;
  }

  void Pull(TPlace ACenter, Real ASquaredRadius, const Real* ASample, Real ARate) {
    for (std::size_t n = 0; n < FPlaces.size(); ++n) {
      const Real dx = ACenter.X - FPlaces[n].X;
      const Real dy = ACenter.Y - FPlaces[n].Y;
      const Real squaredDistance = dx * dx + dy * dy;
      if (squaredDistance >= ASquaredRadius) continue;
      const Real share = ARate * std::exp(-squaredDistance / (2 * ASquaredRadius));
      Real* weights = &FWeights[n * kFeatures];
      for (std::size_t j = 0; j < kFeatures; ++j) weights[j] += (ASample[j] - weights[j]) * share;
    }
  }

  Real FRadius;
  Real FRate;
  TReals FWeights;
  std::vector<TPlace> FPlaces;
  TReals FDistances;
};

Ref<TZRSelfOrganizingMap> NewMap() {
  auto map = std::make_shared<TZRSelfOrganizingMap>();
  map->Inputs().SetSize(static_cast<Integer>(kFeatures));
  map->Training().SetEpochs(kEpochs);
  return map;
}

void Predict(benchmark::State& AState) {
  const auto map = NewMap();
  Ref<IDRRealBuffer> answer;
  map->SetOnResult(KeepResults(answer));
  TPlainMap plain(*map);
  MeasurePredictions(AState, 2.0, Text(map->Nodes().Count(), " nodes"), *map, answer, plain);
}

// Each round goes on from the weights of the round before.
void Train(benchmark::State& AState) {
  const TSamples samples(kSamples);
  const auto map = NewMap();
  TPlainMap plain(*map);
  MeasureSpeedUp(
      AState, 1.5, kEpochs, Text("an epoch of ", kSamples, " samples"), [&] { map->Train(samples.Features); },
      [&] { plain.Train(samples); });
  RequireSame(WeightsOf(*map), plain.Weights());
}

void TrainGrowth(benchmark::State& AState) {
  MeasureGrowth(AState, kSamples / 10,
                [](const TSamples& ASamples) { return [&, map = NewMap()] { map->Train(ASamples.Features); }; });
}

void Storage(benchmark::State& AState) { MeasureStorage(AState, *NewMap()); }

BENCHMARK(Predict)->Name("map Predict");
BENCHMARK(Train)->Name("map Train");
BENCHMARK(TrainGrowth)->Name("map Train growth");
BENCHMARK(Storage)->Name("map storage");

}  // namespace
}  // namespace zerith::bench
