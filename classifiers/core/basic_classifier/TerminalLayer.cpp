#include "classifiers/core/basic_classifier/TerminalLayer.h"

#include "platform/framework/Property.h"

namespace zerith {

void TZRBasicClassifierTerminalLayer::SetSize(Integer AValue) { StoreSize(FSize, AValue); }

void TZRBasicClassifierTerminalLayer::SetCurrentSize(Integer AValue) { StoreSize(FCurrentSize, AValue); }

void TZRBasicClassifierTerminalLayer::StoreSize(Integer& AField, Integer AValue) {
  if (AValue < 0) Fail(*this, "the size ", AValue, " is negative");
  FLock->SetValue(AField, AValue, *this);
}

std::size_t TZRBasicClassifierTerminalLayer::CountAfterLoading(std::size_t AStoredSize) const {
  if (FAutoSize) return AStoredSize;
  if (std::cmp_greater(AStoredSize, FSize)) {
    const TPersistent* self = this;
    Fail<EReadError>(*(FOwnerProperty ? FOwnerProperty : self), "the stored data are for a layer of ", AStoredSize,
                     " values, its Size is ", FSize);
  }
  return static_cast<std::size_t>(FSize);
}

void TZRBasicClassifierTerminalLayer::Imitate(TPersistent& AOriginal) {
  TKMPersistentNotify::Imitate(AOriginal);
  SetCurrentSize(static_cast<TZRBasicClassifierTerminalLayer&>(AOriginal).CurrentSize());
}

const TPropertyTable& TZRBasicClassifierTerminalLayer::PublishedProperties() const {
  using T = TZRBasicClassifierTerminalLayer;
  static const TPropertyTable table = Publish<T>(TKMPersistentNotify::PublishedProperties(),
                                                 {ValueProperty("AutoSize", &T::AutoSize, &T::SetAutoSize, false),
                                                  ValueProperty("Size", &T::Size, &T::SetSize, kDefaultSize)});
  return table;
}

}  // namespace zerith
