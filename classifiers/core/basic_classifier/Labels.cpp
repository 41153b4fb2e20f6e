#include "classifiers/core/basic_classifier/Labels.h"

#include <cmath>

#include "platform/framework/Text.h"

namespace zerith {

TZRLabels TZRLabels::FromStored(std::span<const Real> ALabels) {
  TZRLabels labels;
  for (const Real label : ALabels) {
    const Integer next = labels.Count();
    if (labels.AddLabel(label) != next)
      throw EReadError(Text("Invalid stored data: the label ", label, " is there twice"));
  }
  return labels;
}

// A NaN has no place in the order of the map, so it never gets near it.

bool TZRLabels::FindLabel(Real ALabel, Integer& Index) const {
  const auto place = std::isnan(ALabel) ? FIndices.end() : FIndices.find(ALabel);
  if (place == FIndices.end()) return false;
  Index = place->second;
  return true;
}

Integer TZRLabels::AddLabel(Real ALabel) {
  Integer index = Count();
  if (FindLabel(ALabel, index)) return index;
  FItems.push_back(ALabel);
  if (!std::isnan(ALabel)) FIndices.emplace(ALabel, index);
  return index;
}

void TZRLabels::Clear() { *this = {}; }

}  // namespace zerith
