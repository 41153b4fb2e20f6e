#include "platform/framework/Persistent.h"

#include "platform/framework/Property.h"

namespace zerith {

void TPersistent::Assign(const TPersistent& ASource) {
  if (&ASource == this) return;
  const TPropertyTable& table = PublishedProperties();
  if (!table.Describes(ASource)) RefuseToAssign(ASource);
  for (const TProperty& property : table.Rows) property.Copy(ASource, *this);
}

const TPropertyTable& TPersistent::PublishedProperties() const {
  static const TPropertyTable table = Publish<TPersistent>({}, {});
  return table;
}

void TPersistent::DefineProperties(TFiler&) {}

void TPersistent::RefuseToAssign(const TPersistent& ASource) const {
  Fail(*this, "cannot be assigned from a ", ASource.ClassName());
}

}  // namespace zerith
