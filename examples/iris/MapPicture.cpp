#include "examples/iris/MapPicture.h"

#include <iostream>

#include "examples/iris/Scoring.h"

namespace zerith::iris {
namespace {

char SymbolOf(std::size_t AClass) {
  constexpr std::string_view kSymbols = "o+#ABCDEFGHIJKLMNOPQRSTUVWXYZ?";
  return kSymbols[std::min(AClass, kSymbols.size() - 1)];
}

}  // namespace

void DrawMap(TZRSelfOrganizingMap& AMap, const TDataSet& AData) {
  std::vector hits(static_cast<std::size_t>(AMap.Nodes().Count()), std::vector<int>(AData.ClassNames.size()));
  for (std::size_t row = 0; const auto& node : Classify(AMap, AData.Training)) {
    ++hits[static_cast<std::size_t>(node.value_or(0))][AData.Training[row++].Class];
  }

  for (std::size_t node = 0; node < hits.size(); ++node) {
    const auto most = std::ranges::max_element(hits[node]);
    std::cout << "  " << (*most == 0 ? '.' : SymbolOf(static_cast<std::size_t>(most - hits[node].begin())));
    if ((node + 1) % AMap.Nodes().Width() == 0) std::cout << '\n';
  }
  for (std::size_t k = 0; k < AData.ClassNames.size(); ++k)
    std::cout << "  " << SymbolOf(k) << ' ' << AData.ClassNames[k];
  std::cout << "  . none\n";
}

}  // namespace zerith::iris
