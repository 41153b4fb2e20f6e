#pragma once

#include <cstddef>
#include <vector>

#include "platform/dravenor/Buffer.h"

namespace zerith::bench {

using TReals = std::vector<Real>;

/// Variables, so that the plain loops know their lengths no earlier than the library does.
extern const std::size_t kFeatures;
extern const std::size_t kClasses;

/// Labelled samples from overlapping clouds, one per class. The same arguments give the same samples.
struct TSamples {
  explicit TSamples(std::size_t ACount, Cardinal ASeed = 1);

  std::size_t Count() const { return Classes.size(); }
  const Real* Row(std::size_t ASample) const { return &Values[ASample * kFeatures]; }

  // For the plain loops.
  TReals Values;
  std::vector<std::size_t> Classes;

  // The same for the library.
  Ref<IDRRealBufferArray> Features = TDRRealBufferList::Create();
  Ref<IDRRealBuffer> Labels;
};

/// Values between 0 and 1.
TReals RandomReals(std::size_t ACount, Cardinal ASeed);

}  // namespace zerith::bench
