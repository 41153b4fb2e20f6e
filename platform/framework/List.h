#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/framework/Exception.h"
#include "platform/framework/Export.h"
#include "platform/framework/Types.h"

namespace zerith {

/// Throws the EListError for an index that a list of ACount entries does not have.
[[noreturn]] FRAMEWORK_EXPORT void ThrowListIndexError(std::int64_t AIndex, std::size_t ACount);

/// The index as a subscript. Throws EListError unless it lies in 0 to ACount - 1.
inline std::size_t CheckedIndex(std::int64_t AIndex, std::size_t ACount) {
  if (AIndex < 0 || std::cmp_greater_equal(AIndex, ACount)) ThrowListIndexError(AIndex, ACount);
  return static_cast<std::size_t>(AIndex);
}

/// Takes out an object that the list holds once. The search starts at the end, since objects mostly go newest first.
template <class T>
void EraseFromBack(std::vector<T*>& AObjects, const T* AObject) {
  AObjects.erase(std::prev(std::find(AObjects.rbegin(), AObjects.rend(), AObject).base()));
}

/// A list of values. An index outside it throws EListError.
template <class T>
class TList {
 public:
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  Integer GetCount() const { return Count(); }
  const T& Items(Integer AIndex) const { return FItems[CheckedIndex(AIndex, FItems.size())]; }
  const T& GetItem(Integer AIndex) const { return Items(AIndex); }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 protected:
  std::vector<T> FItems;
};

/// Enough of an iterator to take a range for through something that offers only Items(index).
template <class TIndexed>
struct TIndexPosition {
  TIndexed* List;
  Integer Index;

  decltype(auto) operator*() const { return List->Items(Index); }
  void operator++() { ++Index; }
  bool operator==(const TIndexPosition&) const = default;
};

/// Walks a range of pointers and yields the objects behind them.
template <class TBaseIterator, class T>
class TPointeeIterator {
 public:
  using value_type = std::remove_const_t<T>;
  using difference_type = std::ptrdiff_t;

  TPointeeIterator() = default;
  explicit TPointeeIterator(TBaseIterator APosition) : FPosition(APosition) {}

  T& operator*() const { return static_cast<T&>(**FPosition); }
  TPointeeIterator& operator++() {
    ++FPosition;
    return *this;
  }
  TPointeeIterator operator++(int) { return TPointeeIterator(FPosition++); }
  bool operator==(const TPointeeIterator&) const = default;

 private:
  TBaseIterator FPosition{};
};

/// A list of objects that keep their addresses while it changes; the pointer type says whether it owns them. An
/// index outside it throws EListError.
template <class T, class TPointer>
class TPointerList {
  using TPosition = typename std::vector<TPointer>::const_iterator;

 public:
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  Integer GetCount() const { return Count(); }
  T& Items(Integer AIndex) { return *FItems[CheckedIndex(AIndex, FItems.size())]; }
  const T& Items(Integer AIndex) const { return *FItems[CheckedIndex(AIndex, FItems.size())]; }
  T& GetItem(Integer AIndex) { return Items(AIndex); }
  const T& GetItem(Integer AIndex) const { return Items(AIndex); }

  /// The position of the object, or -1.
  Integer IndexOf(const T& AItem) const {
    const auto place = std::ranges::find_if(FItems, [&](const TPointer& AHeld) { return &*AHeld == &AItem; });
    return place == FItems.end() ? -1 : static_cast<Integer>(place - FItems.begin());
  }

  auto begin() { return TPointeeIterator<TPosition, T>(FItems.begin()); }
  auto end() { return TPointeeIterator<TPosition, T>(FItems.end()); }
  auto begin() const { return TPointeeIterator<TPosition, const T>(FItems.begin()); }
  auto end() const { return TPointeeIterator<TPosition, const T>(FItems.end()); }

 protected:
  std::vector<TPointer> FItems;
};

// The lists show their entries to everyone and leave changing them to the class that derives from them.

/// A list that owns its objects.
template <class T>
using TObjectList = TPointerList<T, std::unique_ptr<T>>;

/// A list that shares its objects with whoever else holds a Ref to them.
template <class T>
using TInterfaceList = TPointerList<T, Ref<T>>;

/// A list of objects that belong to someone else.
template <class T>
using TReferenceList = TPointerList<T, T*>;

/// Owns objects, such as views, that are made when they are first asked for and stay from then on.
template <class T>
class TOnDemandList {
 public:
  /// The object at the index, made from the arguments if there is none yet.
  template <class... TArguments>
  T& Get(std::size_t AIndex, TArguments&&... AArguments) {
    return FItems.try_emplace(AIndex, std::forward<TArguments>(AArguments)...).first->second;
  }

 private:
  std::map<std::size_t, T> FItems;
};

}  // namespace zerith
