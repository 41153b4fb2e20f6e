#include "platform/dravenor/Component.h"

#include "platform/framework/Property.h"

namespace zerith {

// It adds no row, but only a table of its own lets a form be tried on a stand-in.
const TPropertyTable& TKMComponent::PublishedProperties() const {
  static const TPropertyTable table = Publish<TKMComponent>(TComponent::PublishedProperties(), {});
  return table;
}

}  // namespace zerith
