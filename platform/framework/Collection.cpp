#include "platform/framework/Collection.h"

namespace zerith {

Integer TCollectionItem::Index() const { return FCollection.IndexOf(*this); }

void TCollectionItem::SetIndex(Integer AValue) { FCollection.Move(Index(), AValue); }

TCollectionItem& TCollection::Add() {
  TCollectionItem& item = *FItems.emplace_back(MakeItem());
  try {
    Update();
  } catch (...) {
    Delete(Count() - 1);
    throw;
  }
  return item;
}

void TCollection::Delete(Integer AIndex) {
  const std::size_t index = CheckedIndex(AIndex, FItems.size());
  Remove(index, index + 1);
}

void TCollection::SetCount(Integer AValue) {
  if (AValue < Count()) Remove(CheckedIndex(AValue, FItems.size()), FItems.size());
  while (Count() < AValue) Add();
}

void TCollection::Assign(const TPersistent& ASource) {
  if (&ASource == this) return;
  if (typeid(ASource) != typeid(*this)) RefuseToAssign(ASource);
  const auto& source = static_cast<const TCollection&>(ASource);
  SetCount(source.Count());
  for (Integer i = 0; i < Count(); ++i) Items(i).Assign(source.Items(i));
}

void TCollection::Move(Integer AFrom, Integer ATo) {
  CheckedIndex(ATo, FItems.size());
  const auto from = FItems.begin() + AFrom;
  const auto to = FItems.begin() + ATo;
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  Update();
}

void TCollection::Remove(std::size_t AFirst, std::size_t AEnd) {
  const auto first = FItems.begin() + static_cast<std::ptrdiff_t>(AFirst);
  const auto end = FItems.begin() + static_cast<std::ptrdiff_t>(AEnd);
  const decltype(FItems) removed(std::make_move_iterator(first), std::make_move_iterator(end));
  FItems.erase(first, end);
  Update();
}

}  // namespace zerith
