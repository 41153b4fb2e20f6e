#pragma once

#include "classifiers/resources/Bitmap.h"

// A network whose error travels back from the output.
// The legend is bitmap::kPalette.
namespace zerith::pictures {

inline constexpr auto kBackpropTrain16 = bitmap::Encode<16>(R"(
  - . . . . . . . . . . . . . - -
  . c C c . . + # + . . . . . . -
  . C C C c c # # # . . . . . . +
  . c C c . . + # + c c y Y y . +
  . . . . c c . . . . . Y Y Y . +
  . c C c . . + # + c c y Y y . +
  . C C C c c # # # . . . . . . +
  . c C c . . + # + . . . Y . . +
  . . . . . . . . . . . . Y . . +
  . . . . Y . . . . . . . Y . . +
  . . . Y Y . . . . . . . Y . . +
  . . Y Y Y Y Y Y Y Y Y Y . . . +
  . . . Y Y . . . . . . . . . . +
  . . . . Y . . . . . . . . . . +
  - . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + - -
)");

inline constexpr auto kBackpropTrain24 = bitmap::Encode<24>(R"(
  - . . . . . . . . . . . . . . . . . . . . . - -
  . . C C C . . . . . # # # . . . . . . . . . . -
  . C C C C C . . . # # # # # . . . . . . . . . +
  . C C C C C c c c # # # # # . . . . . . . . . +
  . C C C C C . . . # # # # # c . . . . . . . . +
  . . C C C c . . . c # # # . . c c . Y Y Y . . +
  . . . . . . c c c . . . . . . . . Y Y Y Y Y . +
  . . . . . . c c c . . . . . . . . Y Y Y Y Y . +
  . . C C C c . . . c # # # . . . c Y Y Y Y Y . +
  . C C C C C . . . # # # # # c c . . Y Y Y . . +
  . C C C C C c c c # # # # # . . . . . . . . . +
  . C C C C C . . . # # # # # . . . . Y Y Y . . +
  . . C C C . . . . . # # # . . . . . Y Y Y . . +
  . . . . . . . . . . . . . . . . . . Y Y Y . . +
  . . . . . . Y . . . . . . . . . . . Y Y Y . . +
  . . . . . Y Y . . . . . . . . . . Y Y Y Y . . +
  . . . . Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y . . +
  . . . Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y . . . +
  . . . . Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y . . . . +
  . . . . . Y Y . . . . . . . . . . . . . . . . +
  . . . . . . Y . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + - -
)");

inline constexpr auto kBackpropTrain32 = bitmap::Encode<32>(R"(
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . -
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . C C C . . . . . . . # # # . . . . . . . . . . . . . . +
  . . . C C C C C . . . . . # # # # # . . . . . . . . . . . . . +
  . . . C C C C C c c c c c # # # # # . . . . . . . . . . . . . +
  . . . C C C C C . . . . . # # # # # c . . . . . . . . . . . . +
  . . . . C C C c . . . . . c # # # . . c c . . . . . . . . . . +
  . . . . . . . . c . . . c . . . . . . . . c c . Y Y Y . . . . +
  . . . . . . . . . c . c . . . . . . . . . . . Y Y Y Y Y . . . +
  . . . . . . . . . . c . . . . . . . . . . . . Y Y Y Y Y . . . +
  . . . . . . . . . c . c . . . . . . . . . . . Y Y Y Y Y . . . +
  . . . . . . . . c . . . c . . . . . . . . c c . Y Y Y . . . . +
  . . . . C C C c . . . . . c # # # . . c c . . . . . . . . . . +
  . . . C C C C C . . . . . # # # # # c . . . . . Y Y Y . . . . +
  . . . C C C C C c c c c c # # # # # . . . . . . Y Y Y . . . . +
  . . . C C C C C . . . . . # # # # # . . . . . . Y Y Y . . . . +
  . . . . C C C . . . . . . . # # # . . . . . . . Y Y Y . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . Y Y Y . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . Y Y Y . . . . +
  . . . . . . . . Y . . . . . . . . . . . . . . . Y Y Y . . . . +
  . . . . . . . Y Y . . . . . . . . . . . . . . . Y Y Y . . . . +
  . . . . . . Y Y Y . . . . . . . . . . . . . . Y Y Y Y . . . . +
  . . . . . Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y . . . . +
  . . . . Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y . . . . . +
  . . . . . Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y Y . . . . . . +
  . . . . . . Y Y Y . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . Y Y . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . Y . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + + + + + + + + + - -
)");

}  // namespace zerith::pictures
