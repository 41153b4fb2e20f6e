#pragma once

#include <functional>
#include <utility>

#include "platform/framework/Object.h"

namespace zerith {

using TNotifyEvent = std::function<void(TObject& ASender)>;

/// Holds the handler of an event. A running handler stays alive, so it may replace itself or destroy its holder.
template <class THandler>
class TEventField {
 public:
  TEventField() = default;
  explicit TEventField(THandler AHandler) { Set(std::move(AHandler)); }

  THandler Get() const { return FHandler ? *FHandler : THandler(); }
  void Set(THandler AHandler) { FHandler = AHandler ? std::make_shared<THandler>(std::move(AHandler)) : nullptr; }

  /// Calls the handler. Without one it does nothing and gives the result type's empty value.
  template <class... TArguments>
  typename THandler::result_type operator()(TArguments&&... AArguments) const {
    const Ref<THandler> running = FHandler;
    if (!running) return typename THandler::result_type();
    return (*running)(std::forward<TArguments>(AArguments)...);
  }

 private:
  Ref<THandler> FHandler;
};

}  // namespace zerith
