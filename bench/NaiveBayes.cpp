#include "bench/Decomposition.h"
#include "bench/Measure.h"
#include "bench/PlainSums.h"
#include "classifiers/models/ZRNaiveBayes.h"

namespace zerith::bench {
namespace {

constexpr std::size_t kSamples = 20'000;

class TPlainClass {
 public:
  void Add(const Real* ASample) {
    ++FCount;
    for (std::size_t i = 0; i < kFeatures; ++i) {
      FSum[i] += ASample[i];
      AddScaled(&FProducts[i * kFeatures], ASample, ASample[i], i + 1);
    }
  }

  void Fit(TDecomposition& ACovariance) {
    for (std::size_t i = 0; i < kFeatures; ++i) {
      FMean[i] = FSum[i] / FCount;
      for (std::size_t j = 0; j <= i; ++j) ACovariance.SetSymmetric(i, j, Scatter(i, j) / (FCount - 1));
    }
    ACovariance.Run();
    Real determinant = 1.0;
    for (std::size_t i = 0; i < kFeatures; ++i) {
      determinant *= ACovariance.Value(i);
      FInverseValues[i] = 1.0 / ACovariance.Value(i);
      for (std::size_t j = 0; j < kFeatures; ++j) FRotation[i * kFeatures + j] = ACovariance.Vector(i, j);
    }
    FLogDeterminant = std::log(determinant);
  }

  Real Score(const Real* AInput) {
    for (std::size_t i = 0; i < kFeatures; ++i) FOffset[i] = FMean[i] - AInput[i];
    Real score = FLogDeterminant;
    for (std::size_t i = 0; i < kFeatures; ++i) {
      const Real rotated = AddProducts(0.0, &FRotation[i * kFeatures], FOffset.data(), kFeatures);
      score += rotated * rotated * FInverseValues[i];
    }
    return score;
  }

 private:
  Real Scatter(std::size_t ARow, std::size_t AColumn) const {
    return FProducts[ARow * kFeatures + AColumn] - FMean[ARow] * FSum[AColumn] - FMean[AColumn] * FSum[ARow] +
           FMean[ARow] * FMean[AColumn] * FCount;
  }

  Real FCount = 0.0;
  Real FLogDeterminant = 0.0;
  TReals FSum = TReals(kFeatures);
  TReals FMean = FSum;
  TReals FInverseValues = FSum;
  TReals FOffset = FSum;
  TReals FProducts = TReals(kFeatures * kFeatures);
  TReals FRotation = FProducts;
};

class TPlainGaussian {
 public:
  void Train(const TSamples& ASamples) {
    FClasses.assign(kClasses, {});
    for (std::size_t i = 0; i < ASamples.Count(); ++i) FClasses[ASamples.Classes[i]].Add(ASamples.Row(i));
    TDecomposition covariance(kFeatures);
    for (TPlainClass& each : FClasses) each.Fit(covariance);
  }

  std::span<const Real> Predict(const Real* AInput) {
    for (std::size_t k = 0; k < kClasses; ++k) FScores[k] = FClasses[k].Score(AInput);
    return FScores;
  }

 private:
  std::vector<TPlainClass> FClasses;
  TReals FScores = TReals(kClasses);
};

struct TRivals {
  TRivals() {
    Library.SetOnResult([this](TObject&, const Ref<IDRRealBuffer>&, TZRNaiveBayesResult& AResult) {
      Answer.clear();
      for (const auto& each : AResult) Answer.push_back(each.Probability());
    });
    TrainLibrary();
    Plain.Train(Samples);
  }

  void TrainLibrary() { Library.Train(Samples.Features, Samples.Labels, false); }

  TSamples Samples{kSamples};
  TZRNaiveBayes Library;
  TReals Answer;
  TPlainGaussian Plain;
};

void Predict(benchmark::State& AState) {
  TRivals rivals;
  MeasurePredictions(AState, 2.0, Text(kClasses, " classes"), rivals.Library, rivals.Answer, rivals.Plain);
}

void Train(benchmark::State& AState) {
  TRivals rivals;
  MeasureSpeedUp(
      AState, 1.2, 1, Text(kSamples, " samples"), [&] { rivals.TrainLibrary(); },
      [&] { rivals.Plain.Train(rivals.Samples); });
  rivals.Library.Predict(rivals.Samples.Features->Items(0));
  RequireSame(rivals.Answer, rivals.Plain.Predict(rivals.Samples.Row(0)));
}

void TrainGrowth(benchmark::State& AState) {
  MeasureGrowth(AState, kSamples, [](const TSamples& ASamples) {
    return [&] { TZRNaiveBayes().Train(ASamples.Features, ASamples.Labels, false); };
  });
}

void Storage(benchmark::State& AState) {
  TRivals rivals;
  MeasureStorage(AState, rivals.Library);
}

BENCHMARK(Predict)->Name("Gaussian Predict");
BENCHMARK(Train)->Name("Gaussian Train");
BENCHMARK(TrainGrowth)->Name("Gaussian Train growth");
BENCHMARK(Storage)->Name("Gaussian storage");

}  // namespace
}  // namespace zerith::bench
