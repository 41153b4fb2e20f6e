#pragma once

#include "classifiers/resources/Bitmap.h"

// Prototypes of two classes, each at the centre of its influence field.
// The legend is bitmap::kPalette.
namespace zerith::pictures {

inline constexpr auto kRadialBasisFunctionNetwork16 = bitmap::Encode<16>(R"(
  - . . . . . . . . . . . . . - -
  . . . . C C C . . . . . . . . -
  . . C C c c c C C . . . . . . +
  . . C c c c c c C . . . . . . +
  . C c c c c c c c C . . . . . +
  . C c c c # c c c C . . . . . +
  . C c c c c c c c C . . . . . +
  . . C c c c c c C Y Y Y . . . +
  . . C C c c c C C y y y Y . . +
  . . . . C C C Y y y y y y Y . +
  . . . . . . . Y y y # y y Y . +
  . . . . . . . Y y y y y y Y . +
  . . . . . . . . Y y y y Y . . +
  . . . . . . . . . Y Y Y . . . +
  - . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + - -
)");

inline constexpr auto kRadialBasisFunctionNetwork24 = bitmap::Encode<24>(R"(
  - . . . . . . . . . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . . . . . . . . . -
  . . . . . . C C C C C . . . . . . . . . . . . +
  . . . . . C c c c c c C . . . . . . . . . . . +
  . . . . C c c c c c c c C . . . . . . . . . . +
  . . . C c c c c c c c c c C . . . . . . . . . +
  . . C c c c c c c c c c c c C . . . . . . . . +
  . . C c c c c c # c c c c c C . . . . . . . . +
  . . C c c c c # # # # # # # C . . . . . . . . +
  . . C c c c c c # c c c c c C . . . . . . . . +
  . . C c c c c c c c c c c c C Y Y Y Y . . . . +
  . . . C c c c c c c c c c C y y y y y Y . . . +
  . . . . C c c c c c c c C y y y y y y y Y . . +
  . . . . . C c c c c c C y y y y y y y y y Y . +
  . . . . . C C C C C C Y y y y y # y y y y Y . +
  . . . . C c c c C . . Y y y y # # # y y y Y . +
  . . . C c c c c c C . Y y y y y # y y y y Y . +
  . . . C c c # c c C . Y y y y y y y y y y Y . +
  . . . C c c c c c C . . Y y y y y y y y Y . . +
  . . . . C c c c C . . . . Y y y y y y Y . . . +
  . . . . . C C C . . . . . . Y Y Y Y Y . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + - -
)");

inline constexpr auto kRadialBasisFunctionNetwork32 = bitmap::Encode<32>(R"(
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . - -
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . -
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . C C C C C . . . . . . . . . . . . . . . . . +
  . . . . . . . C C c c c c c C C . . . . . . . . . . . . . . . +
  . . . . . . C c c c c c c c c c C . . . . . . . . . . . . . . +
  . . . . . C c c c c c c c c c c c C . . . . . . . . . . . . . +
  . . . . C c c c c c c c c c c c c c C . . . . . . . . . . . . +
  . . . . C c c c c c c c c c c c c c C . . . . . . . . . . . . +
  . . . C c c c c c c c c c c c c c c c C . . . . . . . . . . . +
  . . . C c c c c c c c # c c c c c c c C . . . . . . . . . . . +
  . . . C c c c c c c # # # # # # # # # C . . . . . . . . . . . +
  . . . C c c c c c c c # c c c c c c c C . . . . . . . . . . . +
  . . . C c c c c c c c c c c c c c c c C Y Y Y Y . . . . . . . +
  . . . . C c c c c c c c c c c c c c C y y y y y Y Y . . . . . +
  . . . . C c c c c c c c c c c c c c C y y y y y y y Y . . . . +
  . . . . . C c c c c c c c c c c c C y y y y y y y y y Y . . . +
  . . . . . . C c c c c c c c c c C y y y y y y y y y y Y . . . +
  . . . . . . . C C c c c c c C C y y y y y y y y y y y y Y . . +
  . . . . . . C C C C C C C C Y y y y y y y # y y y y y y Y . . +
  . . . . . C c c c c c C . . Y y y y y y # # # # # # # # Y . . +
  . . . . C c c c c c c c C . Y y y y y y y # y y y y y y Y . . +
  . . . . C c c c # c c c C . Y y y y y y y y y y y y y y Y . . +
  . . . . C c c # # # c c C . . Y y y y y y y y y y y y Y . . . +
  . . . . C c c c # c c c C . . Y y y y y y y y y y y y Y . . . +
  . . . . C c c c c c c c C . . . Y y y y y y y y y y Y . . . . +
  . . . . . C c c c c c C . . . . . Y Y y y y y y Y Y . . . . . +
  . . . . . . C C C C C . . . . . . . . Y Y Y Y Y . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . +
  - . . . . . . . . . . . . . . . . . . . . . . . . . . . . . + -
  - - + + + + + + + + + + + + + + + + + + + + + + + + + + + + - -
)");

}  // namespace zerith::pictures
