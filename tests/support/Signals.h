#pragma once

#include <vector>

#include "classifiers/core/ZRBasicClassifier.h"
#include "platform/dravenor/RandomReals.h"

namespace zerith {

using TReals = std::vector<Real>;
using TTable = std::vector<TReals>;

inline Ref<IDRRealBuffer> Buffer(const TReals& AValues) { return TDRRealBuffer::Create(AValues); }

inline std::vector<Ref<IDRRealBuffer>> Buffers(const TTable& ARows) {
  std::vector<Ref<IDRRealBuffer>> buffers;
  buffers.reserve(ARows.size());
  for (const TReals& row : ARows) buffers.push_back(Buffer(row));
  return buffers;
}

inline TReals ValuesOf(const Ref<IDRRealBuffer>& ABuffer) {
  return {ABuffer->Values().begin(), ABuffer->Values().end()};
}

/// Values between -1 and 1 that depend on the seed alone.
inline TTable RandomTable(std::size_t ARows, std::size_t AColumns, Cardinal ASeed) {
  TTable table(ARows, TReals(AColumns));
  for (TReals& row : table) ippsRandUniform_Direct_64f(row, -1.0, 1.0, ASeed);
  return table;
}

inline void Train(TZRTrainableBasicClassifier& AModel, const TTable& AFeatures, const TReals& ALabels,
                  bool AUpdate = false) {
  AModel.Train(Buffers(AFeatures), ALabels, AUpdate);
}

/// Keeps the values that a real source pin sends.
class TRealRecorder {
 public:
  explicit TRealRecorder(TPFPin& ASource) { ASource.Connect(FPin); }

  TReals Values;

 private:
  TPFRealSinkPin FPin{[this](TPFPin&, Real AValue) { Values.push_back(AValue); }};
};

/// Keeps the vectors that a features source pin sends.
class TFeaturesRecorder {
 public:
  explicit TFeaturesRecorder(TPFPin& ASource) { ASource.Connect(FPin); }

  TTable Vectors;

 private:
  TPFZRRealFeaturesSinkPin FPin{
      nullptr, nullptr, [this](TPFPin&, const TGUID&, const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates) {
        Vectors.push_back(ValuesOf(CopySuppliedBuffer(*AOperation)));
        return TPFNotifyStates{};
      }};
};

/// Foretells what GZRRealRng will draw from the moment of its making, whatever the process has drawn before.
class TDrawOracle {
 public:
  TDrawOracle() {
    const Real drawn = GZRRealRng(0.0, 1.0);
    while (Next(0.0, 1.0) != drawn) continue;
  }

  Real Next(Real ALow = -1.0, Real AHigh = 1.0) {
    Real value = 0.0;
    ippsRandUniform_Direct_64f({&value, 1}, ALow, AHigh, FSeed);
    return value;
  }

  void Skip(std::size_t ACount) {
    for (std::size_t i = 0; i < ACount; ++i) Next();
  }

  /// Whether exactly the foretold values have been drawn. Takes one more.
  bool InStep() { return Next() == GZRRealRng(-1.0, 1.0); }

 private:
  Cardinal FSeed = 0;
};

}  // namespace zerith
