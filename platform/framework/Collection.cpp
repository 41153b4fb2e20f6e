#include "platform/framework/Collection.h"

namespace zerith {

Integer TCollectionItem::Index() const { return FCollection.IndexOf(*this); }

void TCollectionItem::SetIndex(Integer AValue) { FCollection.Move(Index(), AValue); }

template <class TUndo>
void TCollection::UpdateOr(TUndo AUndo) {
  try {
    Update();
  } catch (...) {
    AUndo();
    throw;
  }
}

TCollectionItem& TCollection::Add() {
  TCollectionItem& item = *FItems.emplace_back(MakeItem());
  UpdateOr([this] { FItems.pop_back(); });
  return item;
}

void TCollection::Delete(Integer AIndex) { Remove(AIndex, 1); }

void TCollection::SetCount(Integer AValue) {
  if (AValue < Count()) Remove(AValue, static_cast<Integer>(FItems.size() - CheckedIndex(AValue, FItems.size())));
  while (Count() < AValue) Add();
}

void TCollection::Assign(const TPersistent& ASource) {
  if (&ASource == this) return;
  if (typeid(ASource) != typeid(*this)) RefuseToAssign(ASource);
  const auto& source = static_cast<const TCollection&>(ASource);
  SetCount(source.Count());
  for (Integer i = 0; i < Count(); ++i) Items(i).Assign(source.Items(i));
}

void TCollection::Imitate(TPersistent& AOriginal) {
  auto& original = static_cast<TCollection&>(AOriginal);
  SetCount(original.Count());
  for (Integer i = 0; i < Count(); ++i) Items(i).Imitate(original.Items(i));
}

void TCollection::Move(Integer AFrom, Integer ATo) {
  CheckedIndex(AFrom, FItems.size());
  CheckedIndex(ATo, FItems.size());
  const auto move = [](auto AOld, auto ANew) {
    AOld < ANew ? std::rotate(AOld, AOld + 1, ANew + 1) : std::rotate(ANew, AOld, AOld + 1);
  };
  move(FItems.begin() + AFrom, FItems.begin() + ATo);
  UpdateOr([&] { move(FItems.begin() + ATo, FItems.begin() + AFrom); });
}

void TCollection::Remove(Integer AFirst, Integer ACount) {
  CheckedIndex(AFirst, FItems.size());
  const auto first = FItems.begin() + AFirst;
  decltype(FItems) removed(std::make_move_iterator(first), std::make_move_iterator(first + ACount));
  FItems.erase(first, first + ACount);
  UpdateOr([&] {
    FItems.insert(FItems.begin() + AFirst, std::move_iterator(removed.begin()), std::move_iterator(removed.end()));
  });
}

}  // namespace zerith
