#pragma once

#include <memory>

#include "platform/framework/List.h"
#include "platform/framework/Object.h"

namespace zerith {

/// A counted list that owns its entries. TSelf is the class that derives from it; shared_from_this gives a Ref to
/// that, which keeps the list alive.
template <class TSelf, class TItem>
class TKMObjectList : public TObject, public TList<TItem>, public std::enable_shared_from_this<TSelf> {};

}  // namespace zerith
