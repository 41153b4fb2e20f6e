#pragma once

#include <functional>
#include <initializer_list>

#include "bench/Data.h"
#include "bench/Table.h"
#include "classifiers/core/ZRBasicClassifier.h"

namespace zerith::bench {

using TWork = std::function<void()>;

/// Runs the pieces of work in turn, once per iteration, and gives the shortest time of each in seconds. Taking turns
/// exposes all to the same load on the machine, and the shortest time is the least disturbed. Every run of a
/// piece gets the same numbers from Random.
std::vector<double> BestSeconds(benchmark::State& AState, std::initializer_list<TWork> AWork);

/// Throws unless the library and the plain loop have given the same bits.
void RequireSame(std::span<const Real> ALibrary, std::span<const Real> APlain);

/// Reports how many times as fast as the plain loop the library is. A run of either does AWhat ACount times.
void MeasureSpeedUp(benchmark::State& AState, double AAim, std::size_t ACount, const std::string& AWhat,
                    const TWork& ALibrary, const TWork& APlain);

/// What a model's OnResult handler leaves behind: the values themselves, or a buffer with them.
inline std::span<const Real> ValuesOf(const TReals& AAnswer) { return AAnswer; }
inline std::span<const Real> ValuesOf(const Ref<IDRRealBuffer>& AAnswer) { return AAnswer->Values(); }

/// A handler that keeps each prediction's results in AAnswer.
TZRClassifierResultEvent KeepResults(Ref<IDRRealBuffer>& AAnswer);

/// MeasureSpeedUp for predictions of new samples. The library's handler must leave in AAnswer what APlain returns.
void MeasurePredictions(benchmark::State& AState, double AAim, const std::string& AWhat, auto& ALibrary,
                        const auto& AAnswer, auto& APlain) {
  const TSamples inputs(50, 2);
  const auto buffers = inputs.Features->Buffers();
  const auto library = [&] {
    for (const auto& buffer : buffers) ALibrary.Predict(buffer);
  };
  const auto plain = [&] {
    for (std::size_t i = 0; i < inputs.Count(); ++i) benchmark::DoNotOptimize(APlain.Predict(inputs.Row(i)));
  };
  MeasureSpeedUp(AState, AAim, inputs.Count(), AWhat, library, plain);
  for (std::size_t i = 0; i < inputs.Count(); ++i) {
    ALibrary.Predict(buffers[i]);
    RequireSame(ValuesOf(AAnswer), APlain.Predict(inputs.Row(i)));
  }
}

/// Reports how many times as long the work takes on ten times ACount samples. APrepare itself is not timed.
void MeasureGrowth(benchmark::State& AState, std::size_t ACount, const std::function<TWork(const TSamples&)>& APrepare);

/// Reports the lower of the rates at which the model saves to memory and loads from there.
void MeasureStorage(benchmark::State& AState, TZRSimpleBasicClassifier& AModel);

/// A model's trained state, to which it can return.
class TSnapshot {
 public:
  explicit TSnapshot(const TZRSimpleBasicClassifier& AModel) { AModel.SaveToStream(FStream); }

  std::size_t Size() const { return FStream.Size(); }

  void LoadInto(TZRSimpleBasicClassifier& AModel) {
    FStream.SetPosition(0);
    AModel.LoadFromStream(FStream);
  }

 private:
  TMemoryStream FStream;
};

}  // namespace zerith::bench
