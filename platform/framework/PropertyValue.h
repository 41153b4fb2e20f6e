#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/framework/Filer.h"
#include "platform/framework/Set.h"

/// How a form stores each type that a published value can have.
///
/// An enumeration is stored by name. It declares beside itself a function MemberNames(E) that gives the names of its
/// members in the order of their values.
namespace zerith::property_value {

constexpr std::array<std::string_view, 2> MemberNames(bool) { return {"False", "True"}; }

template <class T>
concept Named = std::is_enum_v<T> || std::same_as<T, bool>;

template <class T>
concept Whole = std::integral<T> && !Named<T>;

inline void Write(TWriter& AWriter, Real AValue) { AWriter.WriteFloat(AValue); }

inline void Read(TReader& AReader, Real& AValue) { AValue = AReader.ReadFloat(); }

template <Whole T>
void Write(TWriter& AWriter, T AValue) {
  AWriter.WriteInteger(AValue);
}

template <Whole T>
void Read(TReader& AReader, T& AValue) {
  const std::int64_t stored = AReader.ReadInt64();
  if (!std::in_range<T>(stored)) throw EReadError(Text("Invalid form: the value ", stored, " is out of range"));
  AValue = static_cast<T>(stored);
}

template <Named T>
void Write(TWriter& AWriter, T AValue) {
  const auto names = MemberNames(AValue);
  const auto index = static_cast<std::size_t>(AValue);
  if (index >= names.size()) throw EWriteError(Text(ClassNameOf(typeid(T)), " has no member ", index));
  AWriter.WriteIdent(names[index]);
}

template <Named T>
void Read(TReader& AReader, T& AValue) {
  const std::string stored = AReader.ReadIdent();
  const auto names = MemberNames(T{});
  const auto place = std::ranges::find(names, stored);
  if (place == names.end()) throw EReadError(Text("Invalid form: ", stored, " is no ", ClassNameOf(typeid(T))));
  AValue = static_cast<T>(place - names.begin());
}

template <class E>
void Write(TWriter& AWriter, TSet<E> AValue) {
  AWriter.WriteListBegin();
  for (std::size_t i = 0; i < MemberNames(E{}).size(); ++i) {
    if (AValue.Contains(static_cast<E>(i))) Write(AWriter, static_cast<E>(i));
  }
  AWriter.WriteListEnd();
}

template <class E>
void Read(TReader& AReader, TSet<E>& AValue) {
  AValue = {};
  AReader.ReadListBegin();
  for (E member{}; !AReader.EndOfList(); AValue.Include(member)) Read(AReader, member);
  AReader.ReadListEnd();
}

}  // namespace zerith::property_value
