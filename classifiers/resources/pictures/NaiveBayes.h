#pragma once

#include "classifiers/resources/Bitmap.h"

// The bell curves of two classes.
// The legend is bitmap::kPalette.
namespace zerith::pictures {

inline constexpr auto kNaiveBayes16 = bitmap::Encode<16>(R"(
  - . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . -
  . . . . . C . . . . . . . . . +
  . . . . C c C . . . . . . . . +
  . . . . C c C . . . . . . . . +
  . . . . C c C . . . . . . . . +
  . . . C c c c C . Y Y Y . . . +
  . . . C c c c C . Y y Y . . . +
  . . . C c c c C Y y y y Y . . +
  . . C c c c c c C y y y Y . . +
  . . C c c c c c C y y y y Y . +
  . C c c c c c c c C y y y y . +
  . # # # # # # # # # # # # # . +
  . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + - -
)");

inline constexpr auto kNaiveBayes24 = bitmap::Encode<24>(R"(
  - . . . . . . . . . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . . . . . . . . . -
  . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . C C C . . . . . . . . . . . . . +
  . . . . . . . C c C . . . . . . . . . . . . . +
  . . . . . . C c c c C . . . . . . . . . . . . +
  . . . . . . C c c c C . . . . . . . . . . . . +
  . . . . . . C c c c C . . . . . . . . . . . . +
  . . . . . . C c c c C . . . . Y . . . . . . . +
  . . . . . C c c c c c C . . Y y Y . . . . . . +
  . . . . . C c c c c c C . . Y y Y . . . . . . +
  . . . . . C c c c c c C . Y y y y Y . . . . . +
  . . . . . C c c c c c C . Y y y y Y . . . . . +
  . . . . C c c c c c c c C Y y y y Y . . . . . +
  . . . . C c c c c c c c C y y y y y Y . . . . +
  . . . . C c c c c c c c C y y y y y Y . . . . +
  . . . C c c c c c c c c c C y y y y y Y . . . +
  . . . C c c c c c c c c c C y y y y y Y . . . +
  . . C c c c c c c c c c c c C y y y y y Y . . +
  . . # # # # # # # # # # # # # # # # # # # . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + - -
)");

inline constexpr auto kNaiveBayes32 = bitmap::Encode<32>(R"(
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . -
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . C C C . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . C c c c C . . . . . . . . . . . . . . . . . +
  . . . . . . . . . C c c c C . . . . . . . . . . . . . . . . . +
  . . . . . . . . . C c c c C . . . . . . . . . . . . . . . . . +
  . . . . . . . . C c c c c c C . . . . . . . . . . . . . . . . +
  . . . . . . . . C c c c c c C . . . . . . . . . . . . . . . . +
  . . . . . . . . C c c c c c C . . . . . . . . . . . . . . . . +
  . . . . . . . . C c c c c c C . . . . Y Y Y . . . . . . . . . +
  . . . . . . . C c c c c c c c C . . Y y y y Y . . . . . . . . +
  . . . . . . . C c c c c c c c C . . Y y y y Y . . . . . . . . +
  . . . . . . . C c c c c c c c C . Y y y y y y Y . . . . . . . +
  . . . . . . . C c c c c c c c C . Y y y y y y Y . . . . . . . +
  . . . . . . . C c c c c c c c C . Y y y y y y Y . . . . . . . +
  . . . . . . C c c c c c c c c c C y y y y y y y Y . . . . . . +
  . . . . . . C c c c c c c c c c C y y y y y y y Y . . . . . . +
  . . . . . . C c c c c c c c c c C y y y y y y y Y . . . . . . +
  . . . . . . C c c c c c c c c c C y y y y y y y y Y . . . . . +
  . . . . . C c c c c c c c c c c c C y y y y y y y Y . . . . . +
  . . . . . C c c c c c c c c c c c C y y y y y y y y Y . . . . +
  . . . . C c c c c c c c c c c c c c C y y y y y y y Y . . . . +
  . . . C c c c c c c c c c c c c c c c C y y y y y y y Y . . . +
  . . C c c c c c c c c c c c c c c c c c C y y y y y y y Y . . +
  . . # # # # # # # # # # # # # # # # # # # # # # # # # # # . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + + + + + + + + + - -
)");

}  // namespace zerith::pictures
