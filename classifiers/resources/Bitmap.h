#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/framework/Exception.h"

/// Turns a picture drawn as text into a 16-colour device-independent bitmap while compiling.
namespace zerith::bitmap {

struct TColour {
  char Symbol;
  std::uint32_t Rgb;
};

/// The legend of the pictures, in the order of the bitmaps' palette. A capital is the bright form of its small letter.
inline constexpr std::array<TColour, 16> kPalette = {{
    {'k', 0x000000},  // black
    {'r', 0x800000},  // maroon
    {'g', 0x008000},  // green
    {'y', 0x808000},  // olive
    {'.', 0x000080},  // navy
    {'m', 0x800080},  // purple
    {'c', 0x008080},  // teal
    {'+', 0x808080},  // grey
    {'-', 0xC0C0C0},  // silver
    {'R', 0xFF0000},  // red
    {'G', 0x00FF00},  // lime
    {'Y', 0xFFFF00},  // yellow
    {'B', 0x0000FF},  // blue
    {'M', 0xFF00FF},  // fuchsia
    {'C', 0x00FFFF},  // aqua
    {'#', 0xFFFFFF},  // white
}};

inline constexpr std::size_t kHeaderSize = 40;
inline constexpr std::size_t kPixelsOffset = kHeaderSize + 4 * kPalette.size();

/// The bytes that a row takes: two pixels in each, padded to a multiple of four.
constexpr std::size_t RowSize(std::size_t ASide) { return (ASide + 7) / 8 * 4; }

/// Writes the AWidth low bytes of the value, least significant first, and advances AOut.
constexpr void Put(std::uint8_t*& AOut, std::size_t AWidth, std::size_t AValue) {
  for (std::size_t i = 0; i < AWidth; ++i) *AOut++ = static_cast<std::uint8_t>(AValue >> (8 * i));
}

/// Writes the kPixelsOffset bytes that come before the pixels.
constexpr void PutHeaderAndPalette(std::uint8_t* AOut, std::size_t ASide) {
  Put(AOut, 4, kHeaderSize);
  Put(AOut, 4, ASide);                   // width
  Put(AOut, 4, ASide);                   // height; a positive one means that the bottom row comes first
  Put(AOut, 2, 1);                       // planes
  Put(AOut, 2, 4);                       // bits per pixel
  Put(AOut, 4, 0);                       // no compression
  Put(AOut, 4, ASide * RowSize(ASide));  // bytes of pixels
  Put(AOut, 4, 0);                       // no horizontal resolution
  Put(AOut, 4, 0);                       // no vertical resolution
  Put(AOut, 4, kPalette.size());         // colours in the palette
  Put(AOut, 4, 0);                       // all of them matter
  for (const TColour& colour : kPalette) Put(AOut, 4, colour.Rgb);
}

/// The palette index that the symbol stands for.
constexpr std::ptrdiff_t ColourIndex(char ASymbol) {
  const auto colour = std::ranges::find(kPalette, ASymbol, &TColour::Symbol);
  if (colour == kPalette.end()) throw EArgumentException("a picture has a symbol that is not in the legend");
  return colour - kPalette.begin();
}

/// Packs a line of ASide symbols into a zeroed row, the left pixel of each pair in the high half of its byte.
constexpr void PutRow(std::uint8_t* ARow, std::size_t ASide, std::string_view ALine) {
  std::size_t x = 0;
  for (const char symbol : ALine) {
    if (symbol == ' ') continue;
    if (x == ASide) throw EArgumentException("a picture has a row that is too long");
    ARow[x / 2] |= static_cast<std::uint8_t>(ColourIndex(symbol) << (x % 2 == 0 ? 4 : 0));
    ++x;
  }
  if (x < ASide) throw EArgumentException("a picture has a row that is too short");
}

/// Removes the text's first line and gives it without its line break.
constexpr std::string_view TakeLine(std::string_view& AText) {
  const std::size_t length = AText.find('\n');
  if (length == std::string_view::npos) throw EArgumentException("a picture has too few rows");
  const std::string_view line = AText.substr(0, length);
  AText.remove_prefix(length + 1);
  return line;
}

/// The bitmap of a square picture: header, palette and pixels. The text is a line break followed by ASide lines of
/// ASide symbols from kPalette, top row first; spaces don't count. Any other text fails to compile.
template <std::size_t ASide>
consteval auto Encode(std::string_view APicture) {
  std::array<std::uint8_t, kPixelsOffset + ASide * RowSize(ASide)> bytes{};
  PutHeaderAndPalette(bytes.data(), ASide);
  if (!TakeLine(APicture).empty()) throw EArgumentException("a picture must begin on a line of its own");
  for (std::size_t row = ASide; row-- > 0;) {
    PutRow(&bytes[kPixelsOffset + row * RowSize(ASide)], ASide, TakeLine(APicture));
  }
  if (!APicture.empty()) throw EArgumentException("a picture has too many rows");
  return bytes;
}

}  // namespace zerith::bitmap
