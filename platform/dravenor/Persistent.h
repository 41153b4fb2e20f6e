#pragma once

#include "platform/dravenor/Lock.h"
#include "platform/framework/Event.h"
#include "platform/framework/Persistent.h"

namespace zerith {

/// A setting object: a group of published values that belongs to one property of its owner and shares its lock.
class DRAVENOR_EXPORT TKMPersistent : public TPersistent, protected TKMFieldOwner {
 public:
  /// Without ALock the object makes a lock of its own.
  explicit TKMPersistent(TPersistent* AOwnerProperty = nullptr, Ref<IKMLock> ALock = {});

 protected:
  TPersistent* const FOwnerProperty;
  const Ref<IKMLock> FLock;
};

/// A setting object that tells its owner of every change.
class DRAVENOR_EXPORT TKMPersistentNotify : public TKMPersistent {
 public:
  explicit TKMPersistentNotify(TPersistent* AOwnerProperty = nullptr, Ref<IKMLock> ALock = {},
                               TNotifyEvent AOnChange = {});

 protected:
  /// Calls the change handler.
  void NotifyProp() override;

 private:
  TNotifyEvent FOnChange;
};

/// A setting object for something that is off until it is enabled.
class DRAVENOR_EXPORT TKMOptionalDisabledPersistent : public TKMPersistent {
 public:
  using TKMPersistent::TKMPersistent;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue) { FLock->SetValue(FEnabled, AValue, *this); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  bool FEnabled = false;
};

}  // namespace zerith
