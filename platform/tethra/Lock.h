#pragma once

#include <mutex>

#include "platform/framework/Interface.h"
#include "platform/tethra/Export.h"

namespace zerith {

/// A recursive lock that a component shares with its pins.
class TETHRA_EXPORT IPFLock : public IInterface {
 public:
  static constexpr TGUID GUID{"{5B0E6D52-8C1F-4A37-9D64-2F7A90C3E118}"};

  /// Holds the lock for as long as the result lives.
  [[nodiscard]] virtual std::unique_lock<std::recursive_mutex> Guard() = 0;
};

/// Implements I, which is IPFLock or extends it.
template <class I>
class TPFLock final : public I {
 public:
  std::unique_lock<std::recursive_mutex> Guard() override { return std::unique_lock(FMutex); }

 private:
  std::recursive_mutex FMutex;
};

}  // namespace zerith
