#include "examples/iris/DataSet.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

namespace zerith::iris {
namespace {

constexpr std::size_t kHoldBackEvery = 5;
constexpr std::string_view kTableForm =
    "\nA table has a heading, then rows of numbers that each end in a class name, with commas between the fields "
    "and no quotes.";

std::string_view Trimmed(std::string_view AText) {
  constexpr std::string_view kSpace = " \t\r";
  AText.remove_prefix(std::min(AText.find_first_not_of(kSpace), AText.size()));
  return AText.substr(0, AText.find_last_not_of(kSpace) + 1);
}

std::vector<std::string_view> SplitFields(std::string_view ALine) {
  std::vector<std::string_view> fields;
  for (std::size_t comma = 0; comma != std::string_view::npos; ALine.remove_prefix(comma + 1)) {
    comma = ALine.find(',');
    fields.push_back(Trimmed(ALine.substr(0, comma)));
  }
  return fields;
}

std::optional<Real> AsNumber(std::string_view AField) {
  Real value = 0.0;
  const bool plus = AField.starts_with('+') && !AField.starts_with("+-");
  const char* end = AField.data() + AField.size();
  const auto [stop, error] = std::from_chars(AField.data() + (plus ? 1 : 0), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

Real ParseNumber(std::string_view AField) {
  if (const auto value = AsNumber(AField)) return *value;
  throw Exception(Text("\"", AField, "\" is not a finite number"));
}

std::size_t CountColumns(std::string_view AHeading) {
  const auto fields = SplitFields(AHeading);
  if (fields.size() < 2) throw Exception("the heading must name at least one feature and the class");
  const auto isNumber = [](std::string_view AField) { return AsNumber(AField).has_value(); };
  if (std::all_of(fields.begin(), fields.end() - 1, isNumber))
    throw Exception("the heading is missing: the first line must hold names, not numbers");
  return fields.size();
}

TRow ParseRow(std::string_view ALine, std::size_t AColumns, std::vector<std::string>& AClassNames) {
  const auto fields = SplitFields(ALine);
  if (fields.size() != AColumns) throw Exception(Text("got ", fields.size(), " fields, the heading has ", AColumns));
  if (fields.back().empty()) throw Exception("the class name is missing");

  std::vector<Real> features(AColumns - 1);
  std::transform(fields.begin(), fields.end() - 1, features.begin(), ParseNumber);
  const auto index = static_cast<std::size_t>(std::ranges::find(AClassNames, fields.back()) - AClassNames.begin());
  if (index == AClassNames.size()) AClassNames.emplace_back(fields.back());
  return {TDRRealBuffer::Create(features), index};
}

}  // namespace

TDataSet ReadDataSet(const std::filesystem::path& AFileName) {
  const std::string name = AFileName.string();
  std::ifstream file(AFileName);
  std::string line;
  if (!std::getline(file, line)) throw Exception(Text(name, ": cannot be read, or is empty"));

  TDataSet data;
  std::size_t lineNumber = 1;
  try {
    const std::size_t columns = CountColumns(line);
    std::map<std::size_t, std::size_t> rowsOfClass;
    for (++lineNumber; std::getline(file, line); ++lineNumber) {
      if (Trimmed(line).empty()) continue;
      const TRow row = ParseRow(line, columns, data.ClassNames);
      (++rowsOfClass[row.Class] % kHoldBackEvery == 0 ? data.HeldBack : data.Training).push_back(row);
    }
  } catch (const Exception& error) {
    throw Exception(Text(name, ":", lineNumber, ": ", error.what(), kTableForm));
  }
  if (file.bad()) throw Exception(Text(name, ": cannot be read to its end"));
  if (data.HeldBack.empty()) throw Exception(Text(name, ": needs at least ", kHoldBackEvery, " rows of one class"));
  return data;
}

}  // namespace zerith::iris
