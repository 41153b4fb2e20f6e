#include "platform/framework/Property.h"

#include <list>
#include <mutex>
#include <vector>

#include "platform/framework/NeverDestroyed.h"

namespace zerith {

std::span<const TProperty> KeepRows(std::span<const TProperty> AInherited, std::span<const TProperty> AOwn) {
  static std::mutex mutex;
  static TNeverDestroyed<std::list<std::vector<TProperty>>> kept;

  const std::scoped_lock guard(mutex);
  std::vector<TProperty>& rows = kept.Value.emplace_back(AInherited.begin(), AInherited.end());
  rows.insert(rows.end(), AOwn.begin(), AOwn.end());
  return rows;
}

}  // namespace zerith
