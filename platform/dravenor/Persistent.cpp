#include "platform/dravenor/Persistent.h"

#include "platform/framework/Property.h"

namespace zerith {

TKMPersistent::TKMPersistent(TPersistent* AOwnerProperty, Ref<IKMLock> ALock)
    : FOwnerProperty(AOwnerProperty), FLock(ALock ? std::move(ALock) : std::make_shared<TPFLock<IKMLock>>()) {}

TKMPersistentNotify::TKMPersistentNotify(TPersistent* AOwnerProperty, Ref<IKMLock> ALock, TNotifyEvent AOnChange)
    : TKMPersistent(AOwnerProperty, std::move(ALock)), FOnChange(std::move(AOnChange)) {}

void TKMPersistentNotify::NotifyProp() {
  if (FOnChange) FOnChange(*this);
}

const TPropertyTable& TKMOptionalDisabledPersistent::PublishedProperties() const {
  using T = TKMOptionalDisabledPersistent;
  static const TPropertyTable table =
      Publish<T>(TKMPersistent::PublishedProperties(), {ValueProperty("Enabled", &T::Enabled, &T::SetEnabled, false)});
  return table;
}

}  // namespace zerith
