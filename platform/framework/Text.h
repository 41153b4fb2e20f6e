#pragma once

#include <array>
#include <charconv>
#include <string>
#include <type_traits>

namespace zerith {

/// Joins texts and numbers into one message, whatever the locale. A real gets the shortest form that identifies it.
template <class... TPieces>
std::string Text(const TPieces&... APieces) {
  std::string text;
  const auto append = [&text]<class T>(const T& APiece) {
    if constexpr (std::is_arithmetic_v<T>) {
      std::array<char, 32> digits{};
      std::to_chars(&digits.front(), &digits.back(), APiece);
      text += digits.data();
    } else {
      text += APiece;
    }
  };
  (append(APieces), ...);
  return text;
}

}  // namespace zerith
