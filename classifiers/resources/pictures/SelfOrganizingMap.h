#pragma once

#include "classifiers/resources/Bitmap.h"

// A grid of nodes that fade with their distance from the best-matching one.
// The legend is bitmap::kPalette.
namespace zerith::pictures {

inline constexpr auto kSelfOrganizingMap16 = bitmap::Encode<16>(R"(
  - . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . -
  . . C C . Y Y . C C . c c . . +
  . . C C . Y Y . C C . c c . . +
  . . . . . . . . . . . . . . . +
  . . Y Y . # # . Y Y . C C . . +
  . . Y Y . # # . Y Y . C C . . +
  . . . . . . . . . . . . . . . +
  . . C C . Y Y . C C . c c . . +
  . . C C . Y Y . C C . c c . . +
  . . . . . . . . . . . . . . . +
  . . c c . C C . c c . B B . . +
  . . c c . C C . c c . B B . . +
  . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + - -
)");

inline constexpr auto kSelfOrganizingMap24 = bitmap::Encode<24>(R"(
  - . . . . . . . . . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . . . . . . . . . -
  . . . C C . . . Y Y . . . C C . . . c c . . . +
  . . C C C C . Y Y Y Y . C C C C . c c c c . . +
  . . C C C C . Y Y Y Y . C C C C . c c c c . . +
  . . . C C . . . Y Y . . . C C . . . c c . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  . . . Y Y . . . # # . . . Y Y . . . C C . . . +
  . . Y Y Y Y . # # # # . Y Y Y Y . C C C C . . +
  . . Y Y Y Y . # # # # . Y Y Y Y . C C C C . . +
  . . . Y Y . . . # # . . . Y Y . . . C C . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  . . . C C . . . Y Y . . . C C . . . c c . . . +
  . . C C C C . Y Y Y Y . C C C C . c c c c . . +
  . . C C C C . Y Y Y Y . C C C C . c c c c . . +
  . . . C C . . . Y Y . . . C C . . . c c . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  . . . c c . . . C C . . . c c . . . B B . . . +
  . . c c c c . C C C C . c c c c . B B B B . . +
  . . c c c c . C C C C . c c c c . B B B B . . +
  . . . c c . . . C C . . . c c . . . B B . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + - -
)");

inline constexpr auto kSelfOrganizingMap32 = bitmap::Encode<32>(R"(
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . -
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . C C C . . . Y Y Y . . . C C C . . . c c c . . . . . +
  . . . . C C C C C . Y Y Y Y Y . C C C C C . c c c c c . . . . +
  . . . . C C C C C . Y Y Y Y Y . C C C C C . c c c c c . . . . +
  . . . . C C C C C . Y Y Y Y Y . C C C C C . c c c c c . . . . +
  . . . . . C C C . . . Y Y Y . . . C C C . . . c c c . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . Y Y Y . . . # # # . . . Y Y Y . . . C C C . . . . . +
  . . . . Y Y Y Y Y . # # # # # . Y Y Y Y Y . C C C C C . . . . +
  . . . . Y Y Y Y Y . # # # # # . Y Y Y Y Y . C C C C C . . . . +
  . . . . Y Y Y Y Y . # # # # # . Y Y Y Y Y . C C C C C . . . . +
  . . . . . Y Y Y . . . # # # . . . Y Y Y . . . C C C . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . C C C . . . Y Y Y . . . C C C . . . c c c . . . . . +
  . . . . C C C C C . Y Y Y Y Y . C C C C C . c c c c c . . . . +
  . . . . C C C C C . Y Y Y Y Y . C C C C C . c c c c c . . . . +
  . . . . C C C C C . Y Y Y Y Y . C C C C C . c c c c c . . . . +
  . . . . . C C C . . . Y Y Y . . . C C C . . . c c c . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . c c c . . . C C C . . . c c c . . . B B B . . . . . +
  . . . . c c c c c . C C C C C . c c c c c . B B B B B . . . . +
  . . . . c c c c c . C C C C C . c c c c c . B B B B B . . . . +
  . . . . c c c c c . C C C C C . c c c c c . B B B B B . . . . +
  . . . . . c c c . . . C C C . . . c c c . . . B B B . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + + + + + + + + + - -
)");

}  // namespace zerith::pictures
