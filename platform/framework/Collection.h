#pragma once

#include <memory>

#include "platform/framework/List.h"
#include "platform/framework/Persistent.h"

namespace zerith {

class TCollection;

/// One entry of a collection, which makes and owns it.
class FRAMEWORK_EXPORT TCollectionItem : public TPersistent {
 public:
  Integer Index() const;

  /// Moves the item there; those in between shift by one place. Throws EListError for a place outside the collection.
  void SetIndex(Integer AValue);

 protected:
  explicit TCollectionItem(TCollection& ACollection) : FCollection(ACollection) {}

 private:
  TCollection& FCollection;
};

/// An ordered list of items of one class that can be a published property. An index outside it throws EListError.
class FRAMEWORK_EXPORT TCollection : public TPersistent, public TObjectList<TCollectionItem> {
 public:
  /// Appends a new item.
  TCollectionItem& Add();

  void Delete(Integer AIndex);
  void Clear() { SetCount(0); }

  /// Adds or deletes items at the end. The others stay the same objects.
  void SetCount(Integer AValue);

  /// Takes the count of ASource, a collection of the same class, then assigns item to item.
  void Assign(const TPersistent& ASource) override;

 protected:
  void Imitate(TPersistent& AOriginal) override;

  virtual std::unique_ptr<TCollectionItem> MakeItem() = 0;

  /// Runs after items were added, moved or taken out, but not when the collection is destroyed. A new item is whole
  /// by then, and one taken out still exists. If it throws, the change is undone.
  virtual void Update() = 0;

 private:
  friend class TCollectionItem;

  void Move(Integer AFrom, Integer ATo);
  void Remove(Integer AFirst, Integer ACount);
  template <class TUndo>
  void UpdateOr(TUndo AUndo);
};

}  // namespace zerith
