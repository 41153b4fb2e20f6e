#include "platform/framework/Persistent.h"

#include "platform/framework/Property.h"

namespace zerith {

void TPersistent::Assign(const TPersistent& ASource) {
  if (&ASource == this) return;
  const TPropertyTable& table = PublishedProperties();
  if (!table.Describes(ASource)) RefuseToAssign(ASource);
  for (const TProperty& property : table.Rows) property.Copy(ASource, *this);
}

void TPersistent::Imitate(TPersistent& AOriginal) {
  for (const TProperty& property : PublishedProperties().Rows) {
    if (const auto* owned = std::get_if<TProperty::TOwnedObject>(&property.Storage)) {
      owned->Get(*this).Imitate(owned->Get(AOriginal));
    } else if (std::holds_alternative<TProperty::TValue>(property.Storage)) {
      property.Copy(AOriginal, *this);
    }
  }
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
