#pragma once

#include <map>
#include <span>
#include <vector>

#include "classifiers/Export.h"
#include "platform/framework/List.h"

namespace zerith {

/// Numbers the class labels as they turn up. Labels are compared exactly, so 0.1 + 0.2
/// and 0.3 are two, and a NaN equals none.
class ZERITH_EXPORT TZRLabels : public TList<Real> {
 public:
  /// The labels of stored trained data. Throws EReadError when one is there twice.
  static TZRLabels FromStored(std::span<const Real> ALabels);

  /// Whether the label is there. Index is set only if it is.
  bool FindLabel(Real ALabel, Integer& Index) const;

  /// The index of the label, which is appended if it is new.
  Integer AddLabel(Real ALabel);

  void Clear();

  std::span<const Real> Values() const { return FItems; }

 private:
  std::map<Real, Integer> FIndices;
};

}  // namespace zerith
