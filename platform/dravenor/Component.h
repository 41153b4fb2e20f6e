#pragma once

#include <functional>

#include "platform/dravenor/Lock.h"
#include "platform/framework/Component.h"

namespace zerith {

/// The type of a hidden property that only a visual designer looks at.
using TKMPropertyExpandEvent = std::function<void(TObject& ASender)>;

/// Reports that a long task has come to AValue on a scale from AMin to AMax.
using TKMProgressEvent =
    std::function<void(TObject& ASender, std::int64_t AMin, std::int64_t AMax, std::int64_t AValue)>;

/// A component with a lock.
class DRAVENOR_EXPORT TKMComponent : public TComponent, protected TKMFieldOwner {
 public:
  explicit TKMComponent(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  const Ref<IKMLock>& Lock() const { return FLock; }

  /// The accessors for a hidden designer property.
  TKMPropertyExpandEvent GetHidden_() const { return FHidden; }
  void SetHidden_(TKMPropertyExpandEvent AValue) { FHidden = std::move(AValue); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  const Ref<IKMLock> FLock = std::make_shared<TPFLock<IKMLock>>();

 private:
  TKMPropertyExpandEvent FHidden;
};

}  // namespace zerith
