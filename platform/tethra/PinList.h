#pragma once

#include <utility>

#include "platform/tethra/Pin.h"

namespace zerith {

/// The pins of a component that has a varying number of them. The component keeps the list and owns the pins.
class TPFPinList : public TReferenceList<TPFPin> {
 public:
  void Add(TPFPin& APin) { FItems.push_back(&APin); }

  /// Takes the pin out, if it is in; the others keep their order.
  void Remove(TPFPin& APin) { std::erase(FItems, &APin); }

  void Swap(Integer AFirst, Integer ASecond) {
    std::swap(FItems[CheckedIndex(AFirst, FItems.size())], FItems[CheckedIndex(ASecond, FItems.size())]);
  }
};

}  // namespace zerith
