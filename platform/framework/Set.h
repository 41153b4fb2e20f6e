#pragma once

#include <cstdint>
#include <initializer_list>

namespace zerith {

/// A set over an enumeration of at most eight members, held in one byte: member n is bit n.
template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> AMembers) {
    for (const E member : AMembers) Include(member);
  }

  constexpr bool Contains(E AMember) const { return (FBits & Bit(AMember)) != 0; }
  constexpr void Include(E AMember) { FBits |= Bit(AMember); }
  constexpr void Include(TSet AMembers) { FBits |= AMembers.FBits; }

  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  static constexpr std::uint8_t Bit(E AMember) { return static_cast<std::uint8_t>(1U << AMember); }

  std::uint8_t FBits = 0;
};

}  // namespace zerith
