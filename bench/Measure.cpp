#include "bench/Measure.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/framework/Random.h"

namespace zerith::bench {
namespace {

double Seconds(const TWork& AWork) {
  SetRandSeed(0);
  const auto start = std::chrono::steady_clock::now();
  AWork();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string Duration(double ASeconds) {
  const auto tenths = [](double AValue) { return std::round(AValue * 10) / 10; };
  return ASeconds < 1e-3 ? Text(tenths(ASeconds * 1e6), " us") : Text(tenths(ASeconds * 1e3), " ms");
}

}  // namespace

std::vector<double> BestSeconds(benchmark::State& AState, std::initializer_list<TWork> AWork) {
  std::vector<double> best(AWork.size(), std::numeric_limits<double>::infinity());
  while (AState.KeepRunning()) {
    std::ranges::transform(AWork, best, best.begin(),
                           [](const TWork& APiece, double ABest) { return std::min(ABest, Seconds(APiece)); });
  }
  return best;
}

void RequireSame(std::span<const Real> ALibrary, std::span<const Real> APlain) {
  const auto bits = [](Real AValue) { return std::bit_cast<std::uint64_t>(AValue); };
  if (ALibrary.empty() || !std::ranges::equal(ALibrary, APlain, {}, bits, bits)) {
    throw std::logic_error("the library and the plain loop disagree");
  }
}

void MeasureSpeedUp(benchmark::State& AState, double AAim, std::size_t ACount, const std::string& AWhat,
                    const TWork& ALibrary, const TWork& APlain) {
  const auto best = BestSeconds(AState, {ALibrary, APlain});
  const std::string each = Duration(best[0] / static_cast<double>(ACount));
  Report(AState, best[1] / best[0], kAtLeast, AAim, Text("times faster than the plain loop; ", each, " for ", AWhat));
}

TZRClassifierResultEvent KeepResults(Ref<IDRRealBuffer>& AAnswer) {
  return [&AAnswer](TObject&, const Ref<IDRRealBuffer>&, TZRClassifierResult& AResult) { AAnswer = AResult.Results(); };
}

void MeasureGrowth(benchmark::State& AState, std::size_t ACount,
                   const std::function<TWork(const TSamples&)>& APrepare) {
  const TSamples few(ACount);
  const TSamples many(10 * ACount);
  const auto best = BestSeconds(AState, {APrepare(few), APrepare(many)});
  // Linear growth, with some room for the slower cache that the larger set needs.
  Report(AState, best[1] / best[0], kAtMost, 12, Text("times as long for ", many.Count(), " as for ", ACount));
}

void MeasureStorage(benchmark::State& AState, TZRSimpleBasicClassifier& AModel) {
  TSnapshot saved(AModel);
  const auto best = BestSeconds(AState, {[&] { TSnapshot{AModel}; }, [&] { saved.LoadInto(AModel); }});
  const double save = std::round(static_cast<double>(saved.Size()) / 1e6 / best[0]);
  const double load = std::round(static_cast<double>(saved.Size()) / 1e6 / best[1]);
  Report(AState, std::min(save, load), kAtLeast, 300, Text("MB/s, the lower of save ", save, " and load ", load));
}

}  // namespace zerith::bench
