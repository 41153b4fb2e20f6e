#pragma once

#include "classifiers/resources/Bitmap.h"

// A network above backward steps that grow while they keep their direction.
// The legend is bitmap::kPalette.
namespace zerith::pictures {

inline constexpr auto kRPropTrain16 = bitmap::Encode<16>(R"(
  - . . . . . . . . . . . . . - -
  . c C c . . + # + . . . . . . -
  . C C C c c # # # . . . . . . +
  . c C c . . + # + c c y Y y . +
  . . . . c c . . . . . Y Y Y . +
  . c C c . . + # + c c y Y y . +
  . C C C c c # # # . . . . . . +
  . c C c . . + # + . . . . . . +
  . . . . . . . . . . . . . . . +
  . . . . G G G . . . . . . . . +
  . . . G G G . . G G . . G . . +
  . . G G G . . G G . . G . . . +
  . . . G G G . . G G . . G . . +
  . . . . G G G . . . . . . . . +
  - . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + - -
)");

inline constexpr auto kRPropTrain24 = bitmap::Encode<24>(R"(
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
  . C C C C C . . . # # # # # . . . . . . . . . +
  . . C C C . . . . . # # # . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . G G G G . . . . . . . . . . . . . +
  . . . . . G G G G . . . . G G G . . . . . . . +
  . . . . G G G G . . . . G G G . . . G G . . . +
  . . . G G G G . . . . G G G . . . G G . . . . +
  . . . . G G G G . . . . G G G . . . G G . . . +
  . . . . . G G G G . . . . G G G . . . . . . . +
  . . . . . . G G G G . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + - -
)");

inline constexpr auto kRPropTrain32 = bitmap::Encode<32>(R"(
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
  . . . C C C C C . . . . . # # # # # c . . . . . . . . . . . . +
  . . . C C C C C c c c c c # # # # # . . . . . . . . . . . . . +
  . . . C C C C C . . . . . # # # # # . . . . . . . . . . . . . +
  . . . . C C C . . . . . . . # # # . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . G G G G G . . . . . . . . . . . . . . . . . . +
  . . . . . . . G G G G G . . . . . G G G G . . . . . . . . . . +
  . . . . . . G G G G G . . . . . G G G G . . . . G G G . . . . +
  . . . . . G G G G G . . . . . G G G G . . . . G G G . . . . . +
  . . . . G G G G G . . . . . G G G G . . . . G G G . . . . . . +
  . . . . . G G G G G . . . . . G G G G . . . . G G G . . . . . +
  . . . . . . G G G G G . . . . . G G G G . . . . G G G . . . . +
  . . . . . . . G G G G G . . . . . G G G G . . . . . . . . . . +
  . . . . . . . . G G G G G . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + + + + + + + + + - -
)");

}  // namespace zerith::pictures
