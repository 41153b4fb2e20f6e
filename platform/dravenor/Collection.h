#pragma once

#include "platform/dravenor/Lock.h"
#include "platform/framework/Collection.h"
#include "platform/framework/List.h"

namespace zerith {

/// A collection item that shares its component's lock.
class DRAVENOR_EXPORT TKMCollectionItem : public TCollectionItem, protected TKMFieldOwner {
 protected:
  TKMCollectionItem(TCollection& ACollection, Ref<IKMLock> ALock)
      : TCollectionItem(ACollection), FLock(std::move(ALock)) {}

  const Ref<IKMLock> FLock;
};

/// A collection that hands its items out under their own class.
template <class TItem>
class DRAVENOR_EXPORT TKMCollection : public TCollection {
  using TPosition = std::vector<std::unique_ptr<TCollectionItem>>::const_iterator;

 public:
  TItem& Add() { return static_cast<TItem&>(TCollection::Add()); }

  TItem& Items(Integer AIndex) { return static_cast<TItem&>(TCollection::Items(AIndex)); }
  const TItem& Items(Integer AIndex) const { return static_cast<const TItem&>(TCollection::Items(AIndex)); }
  TItem& GetItem(Integer AIndex) { return Items(AIndex); }
  const TItem& GetItem(Integer AIndex) const { return Items(AIndex); }

  /// Copies the published values of AValue into the item at that place.
  void SetItem(Integer AIndex, const TItem& AValue) { Items(AIndex).Assign(AValue); }

  auto begin() { return TPointeeIterator<TPosition, TItem>(FItems.begin()); }
  auto end() { return TPointeeIterator<TPosition, TItem>(FItems.end()); }
  auto begin() const { return TPointeeIterator<TPosition, const TItem>(FItems.begin()); }
  auto end() const { return TPointeeIterator<TPosition, const TItem>(FItems.end()); }
};

}  // namespace zerith
