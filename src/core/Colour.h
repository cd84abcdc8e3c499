#pragma once

#include <cstdint>

namespace vorlane {

// A colour is 0x00BBGGRR: red in the low byte, blue in the third.
using Colour = std::uint32_t;

constexpr Colour composeColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// (255 - red, 255 - green, 255 - blue).
constexpr Colour complementColour(Colour c) {
  return composeColour(255 - redOf(c), 255 - greenOf(c), 255 - blueOf(c));
}

namespace colours {
constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Red = 0x0000FF;
constexpr Colour Lime = 0x00FF00;
constexpr Colour Blue = 0xFF0000;
constexpr Colour Yellow = 0x00FFFF;
constexpr Colour Aqua = 0xFFFF00;
}  // namespace colours

}  // namespace vorlane
