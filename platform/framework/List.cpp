#include "platform/framework/List.h"

#include "platform/framework/Text.h"

namespace zerith {

void ThrowListIndexError(std::int64_t AIndex, std::size_t ACount) {
  throw EListError(Text("List index out of bounds (", AIndex, "): the count is ", ACount));
}

}  // namespace zerith
