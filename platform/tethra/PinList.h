#pragma once

#include "platform/framework/List.h"
#include "platform/tethra/Pin.h"

namespace zerith {

/// The pins of a component that has a varying number of them. The component owns the pins and fills the list.
class TPFPinList : public TObject, public TReferenceList<TPFPin> {
 public:
  void Add(TPFPin& APin) { FItems.push_back(&APin); }
  void Clear() { FItems.clear(); }
};

}  // namespace zerith
