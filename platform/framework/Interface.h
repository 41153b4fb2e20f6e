#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/Object.h"

namespace zerith {

/// The identifier of an interface or a stream type, written like "{032C61EC-364E-4739-A2FE-E7DA0BA64939}".
class TGUID {
 public:
  /// A malformed text does not compile.
  consteval explicit TGUID(std::string_view AText) {
    if (AText.size() != kPattern.size()) throw EArgumentException("A GUID has 38 characters");
    for (std::size_t i = 0, digit = 0; i < kPattern.size(); ++i) {
      const std::size_t value = kDigits.find(AText[i]);
      if (kPattern[i] == 'x' ? value == std::string_view::npos : AText[i] != kPattern[i]) {
        throw EArgumentException("Malformed GUID");
      }
      if (kPattern[i] != 'x') continue;
      FHalves[digit / 16] |= std::uint64_t{value} << Shift(digit);
      ++digit;
    }
  }

  std::string ToString() const {
    std::string text(kPattern);
    for (std::size_t digit = 0; digit < 32; ++digit) {
      text[text.find('x')] = kDigits[(FHalves[digit / 16] >> Shift(digit)) & 15];
    }
    return text;
  }

  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;

 private:
  static constexpr std::string_view kPattern = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  static constexpr std::size_t Shift(std::size_t ADigit) { return 4 * (ADigit % 16); }

  std::array<std::uint64_t, 2> FHalves{};
};

/// The root of the counted interfaces. Each declares a GUID and is held through a Ref.
class FRAMEWORK_EXPORT IInterface {
 public:
  virtual ~IInterface() = default;
};

/// The same object as an I. Throws EIntfCastError when the reference is empty or its object is no I.
template <class I, class TFrom>
Ref<I> Query(const Ref<TFrom>& AReference) {
  if (auto result = std::dynamic_pointer_cast<I>(AReference)) return result;
  const TFrom* object = AReference.get();
  throw EIntfCastError(
      Text(object ? ClassNameOf(typeid(*object)) : "An empty reference", " does not offer ", ClassNameOf(typeid(I))));
}

}  // namespace zerith
