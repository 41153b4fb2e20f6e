#pragma once

#include "classifiers/Export.h"
#include "platform/dravenor/Persistent.h"

namespace zerith {

/// The size of a model's input or output layer: either fixed, or taken from the data. Every real change reaches the
/// owner at once.
class ZERITH_EXPORT TZRBasicClassifierTerminalLayer : public TKMPersistentNotify {
 public:
  using TKMPersistentNotify::TKMPersistentNotify;

  /// Whether the count follows the data rather than Size. False at first.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValue) { FLock->SetValue(FAutoSize, AValue, *this); }

  /// The count while AutoSize is off; 10 at first. A negative value throws EArgumentException.
  Integer Size() const { return FSize; }
  void SetSize(Integer AValue);

  /// The size that the owner took from training data or stored data; 0 at first. A negative value throws
  /// EArgumentException.
  Integer CurrentSize() const { return FCurrentSize; }
  virtual void SetCurrentSize(Integer AValue);

  /// The number of inputs or outputs.
  Integer Count() const { return FAutoSize ? FCurrentSize : FSize; }
  Integer GetCount() const { return Count(); }

  /// What Count would be after loading data that were stored with this size. Throws EReadError when they hold more
  /// than a fixed Size has room for.
  std::size_t CountAfterLoading(std::size_t AStoredSize) const;

  const TPropertyTable& PublishedProperties() const override;

 protected:
  static constexpr Integer kDefaultSize = 10;

  void Imitate(TPersistent& AOriginal) override;

  bool FAutoSize = false;
  Integer FSize = kDefaultSize;
  Integer FCurrentSize = 0;

 private:
  void StoreSize(Integer& AField, Integer AValue);
};

}  // namespace zerith
