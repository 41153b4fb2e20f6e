#pragma once

#include "classifiers/models/ZRKNearestNeighbor.h"
#include "classifiers/models/ZRNaiveBayes.h"
#include "classifiers/models/ZRRadialBasisFunctionNetwork.h"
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

}  // namespace zerith::models
