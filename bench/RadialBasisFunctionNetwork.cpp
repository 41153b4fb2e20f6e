#include "bench/Measure.h"
#include "bench/PlainSums.h"
#include "classifiers/models/ZRRadialBasisFunctionNetwork.h"

namespace zerith::bench {
namespace {

constexpr std::size_t kSamples = 2'000;

class TPlainPrototypes {
 public:
  TPlainPrototypes(Real AMinField, Real AMaxField) : FMinField(AMinField), FMaxField(AMaxField) {}

  void Train(const TSamples& ASamples) {
    for (TReals* values : {&FValues, &FCategories, &FFields}) values->clear();
    for (std::size_t i = 0; i < ASamples.Count(); ++i) Learn(ASamples.Row(i), static_cast<Real>(ASamples.Classes[i]));
  }

  /// The category and the distance of the nearest prototype that fires.
  std::span<const Real> Predict(const Real* AInput) {
    FAnswer = {0.0, kZRHuge};
    for (std::size_t p = 0; p < FFields.size(); ++p) {
      const Real distance = CityBlockDistance(&FValues[p * kFeatures], AInput);
      if (distance < FFields[p] && distance < FAnswer[1]) FAnswer = {FCategories[p], distance};
    }
    return FAnswer;
  }

  const TReals& Fields() const { return FFields; }

 private:
  void Learn(const Real* ASample, Real ACategory) {
    bool fired = false;
    bool conflict = false;
    Real field = FMaxField;
    for (std::size_t p = 0; p < FFields.size(); ++p) {
      const Real distance = CityBlockDistance(&FValues[p * kFeatures], ASample);
      if (distance >= FFields[p]) continue;
      fired = true;
      if (FCategories[p] == ACategory) continue;
      conflict = true;
      FFields[p] = distance;
      field = std::min(field, distance);
    }
    if (fired && !conflict) return;
    FValues.insert(FValues.end(), ASample, ASample + kFeatures);
    FCategories.push_back(ACategory);
    FFields.push_back(std::max(field, FMinField));
  }

  Real FMinField;
  Real FMaxField;
  TReals FValues;
  TReals FCategories;
  TReals FFields;
  std::array<Real, 2> FAnswer{};
};

struct TRivals {
  TRivals() {
    TrainLibrary();
    Plain.Train(Samples);
  }

  void TrainLibrary() { Library.Train(Samples.Features, Samples.Labels, false); }
  std::string Size() const { return Text(Library.Neurons().Count(), " prototypes from ", kSamples, " samples"); }

  TSamples Samples{kSamples};
  TZRRadialBasisFunctionNetwork Library;
  TPlainPrototypes Plain{Library.MinInfluenceField(), Library.MaxInfluenceField()};
};

void Predict(benchmark::State& AState) {
  TRivals rivals;
  TReals answer;
  rivals.Library.SetOnResult([&](TObject&, const Ref<IDRRealBuffer>&, TZRRadialBasisFunctionResult& AResult) {
    answer = {0.0, kZRHuge};
    if (AResult.Count() > 0) answer = {AResult.Items(0).Neuron().Category(), AResult.Items(0).Distance()};
  });
  MeasurePredictions(AState, 1.5, rivals.Size(), rivals.Library, answer, rivals.Plain);
}

void Train(benchmark::State& AState) {
  TRivals rivals;
  MeasureSpeedUp(
      AState, 1.5, 1, rivals.Size(), [&] { rivals.TrainLibrary(); }, [&] { rivals.Plain.Train(rivals.Samples); });
  TReals fields;
  for (const TZRRadialBasisFunctionNeuron& neuron : rivals.Library.Neurons()) fields.push_back(neuron.InfluenceField());
  RequireSame(fields, rivals.Plain.Fields());
}

void Storage(benchmark::State& AState) {
  TRivals rivals;
  MeasureStorage(AState, rivals.Library);
}

BENCHMARK(Predict)->Name("radial-basis Predict");
BENCHMARK(Train)->Name("radial-basis Train");
BENCHMARK(Storage)->Name("radial-basis storage");

}  // namespace
}  // namespace zerith::bench
