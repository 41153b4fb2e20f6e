#include "bench/Data.h"

#include "platform/dravenor/RandomReals.h"

namespace zerith::bench {

const std::size_t kFeatures = 64;
const std::size_t kClasses = 10;

TSamples::TSamples(std::size_t ACount, Cardinal ASeed) : Values(RandomReals(ACount * kFeatures, ASeed)) {
  // The clouds overlap so much that most samples become radial-basis prototypes.
  constexpr Real kCentreSpread = 0.5;
  const TReals centres = RandomReals(kClasses * kFeatures, 0);
  for (std::size_t i = 0; i < ACount; ++i) {
    const std::size_t label = Classes.emplace_back(i % kClasses);
    const auto row = std::span(Values).subspan(i * kFeatures, kFeatures);
    for (std::size_t j = 0; j < kFeatures; ++j) row[j] += kCentreSpread * centres[label * kFeatures + j];
    Features->Append(TDRRealBuffer::Create(row));
  }
  Labels = TDRRealBuffer::Create(TReals(Classes.begin(), Classes.end()));
}

TReals RandomReals(std::size_t ACount, Cardinal ASeed) {
  TReals values(ACount);
  ippsRandUniform_Direct_64f(values, 0.0, 1.0, ASeed);
  return values;
}

}  // namespace zerith::bench
