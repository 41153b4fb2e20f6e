#include <algorithm>
#include <functional>

#include "basic/RNOpenCV.h"
#include "platform/framework/List.h"
#include "platform/framework/Text.h"

namespace zerith {

void cvQuickSort(std::span<Integer> AIndices, Integer AFirst, Integer ALast, const Integer* AKeys) {
  if (AFirst >= ALast) return;
  const std::size_t first = CheckedIndex(AFirst, AIndices.size());
  const std::size_t last = CheckedIndex(ALast, AIndices.size());
  const std::span<Integer> range = AIndices.subspan(first, last - first + 1);

  if (AKeys == nullptr) throw EListError("cvQuickSort: got no keys");
  if (const Integer lowest = std::ranges::min(range); lowest < 0) {
    throw EListError(Text("cvQuickSort: got the negative index ", lowest));
  }
  std::ranges::sort(range, std::greater{}, [AKeys](Integer AIndex) { return AKeys[AIndex]; });
}

}  // namespace zerith
