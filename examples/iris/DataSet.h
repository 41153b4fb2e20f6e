#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dravenor/Buffer.h"

namespace zerith::iris {

struct TRow {
  Ref<IDRRealBuffer> Features;
  /// An index into TDataSet::ClassNames.
  std::size_t Class;
};

struct TDataSet {
  std::vector<std::string> ClassNames;
  std::vector<TRow> Training;
  /// Every fifth row of each class. No model sees these while it learns.
  std::vector<TRow> HeldBack;
};

/// Reads a heading, then rows of numbers that each end in a class name. Throws an Exception that gives the line
/// number of a bad row.
TDataSet ReadDataSet(const std::filesystem::path& AFileName);

}  // namespace zerith::iris
