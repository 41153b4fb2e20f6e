#pragma once

#include <atomic>

namespace zerith {

/// A function-pointer variable that holds its binding stub until that stub stores the library's export in it. It is
/// called and compared like the pointer itself, from any thread.
template <class TProcedure>
class TEntryPoint {
 public:
  constexpr explicit TEntryPoint(TProcedure AStub) : FTarget(AStub) {}

  /// Also what a call goes through.
  operator TProcedure() const { return FTarget.load(std::memory_order_acquire); }

 private:
  friend class TEntryPointBinder;

  static_assert(std::atomic<TProcedure>::is_always_lock_free);
  std::atomic<TProcedure> FTarget;
};

}  // namespace zerith
