#include "examples/iris/DataSet.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>

namespace zerith::iris {
namespace {

constexpr std::size_t kHoldBackEvery = 5;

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

Real ParseNumber(std::string_view AField) {
  Real value = 0.0;
  const bool plus = AField.starts_with('+') && !AField.starts_with("+-");
  const char* end = AField.data() + AField.size();
  const auto [stop, error] = std::from_chars(AField.data() + (plus ? 1 : 0), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    throw Exception(Text("\"", AField, "\" is not a finite number"));
  }
  return value;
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
  const std::size_t columns = SplitFields(line).size();
  if (columns < 2) throw Exception(Text(name, ":1: the heading must name at least one feature and the class"));

  TDataSet data;
  for (std::size_t lineNumber = 2, rows = 0; std::getline(file, line); ++lineNumber) {
    if (Trimmed(line).empty()) continue;
    try {
      (++rows % kHoldBackEvery == 0 ? data.HeldBack : data.Training)
          .push_back(ParseRow(line, columns, data.ClassNames));
    } catch (const Exception& error) {
      throw Exception(Text(name, ":", lineNumber, ": ", error.what()));
    }
  }
  if (file.bad()) throw Exception(Text(name, ": cannot be read to its end"));
  if (data.HeldBack.empty()) throw Exception(Text(name, ": needs at least ", kHoldBackEvery, " rows"));
  return data;
}

}  // namespace zerith::iris
