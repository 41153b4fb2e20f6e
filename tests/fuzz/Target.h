#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/framework/Stream.h"

namespace zerith::fuzz {

/// Sound inputs for the fuzzer to start from. Each target defines this.
std::vector<TBytes> Seeds();

/// Tries one input. Each target defines this, and reports a fault through Verify or by letting an exception escape.
void TryInput(const TBytes& AInput);

inline void Verify(bool AHolds, std::string_view APromise) {
  if (AHolds) return;
  std::cerr << "Broken promise: " << APromise << '\n';
  std::abort();
}

/// Whether the action throws a TRefusal. Any other exception passes.
template <class TRefusal, class TAction>
bool Refuses(TAction AAction) {
  try {
    AAction();
    return false;
  } catch (const TRefusal&) {
    return true;
  }
}

}  // namespace zerith::fuzz
