#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/Canvas.h"
#include "core/Colour.h"

// Bitwise raster operations, pen style dashes and hatch patterns shared by the canvas code.
namespace vorlane::rasterops {

constexpr Colour kColourBits = 0xFFFFFF;

// Binary raster operation (pen modes 1..16) of pen colour p over destination d: the bit of
// (code - 1) at index (p << 1) | d, taken for each of the 24 colour bits at once.
constexpr Colour binary(int code, Colour p, Colour d) {
  const unsigned table = static_cast<unsigned>(code - 1) & 0xFu;
  Colour result = 0;
  if (table & 1u) result |= ~p & ~d;
  if (table & 2u) result |= ~p & d;
  if (table & 4u) result |= p & ~d;
  if (table & 8u) result |= p & d;
  return result & kColourBits;
}

constexpr Colour binary(PenMode mode, Colour p, Colour d) {
  return binary(static_cast<int>(mode), p, d);
}

constexpr std::uint8_t ternaryOperation(std::uint32_t copyMode) {
  return static_cast<std::uint8_t>((copyMode >> 16) & 0xFF);
}

// Ternary raster operation of pattern p, source s and destination d: the bit of op at index
// (p << 2) | (s << 1) | d, taken for each of the 24 colour bits at once.
constexpr Colour ternary(std::uint8_t op, Colour p, Colour s, Colour d) {
  Colour result = 0;
  for (unsigned index = 0; index < 8; ++index) {
    if (((op >> index) & 1u) == 0) continue;
    const Colour pBits = (index & 4u) ? p : ~p;
    const Colour sBits = (index & 2u) ? s : ~s;
    const Colour dBits = (index & 1u) ? d : ~d;
    result |= pBits & sBits & dBits;
  }
  return result & kColourBits;
}

// Dashes of width-1 pens as a 24-step on/off cycle; bit i is step i of the cycle.
constexpr int kDashCycle = 24;

constexpr std::uint32_t dashBits(std::initializer_list<int> runs) {
  std::uint32_t bits = 0;
  int position = 0;
  bool on = true;
  while (position < kDashCycle) {
    for (int run : runs) {
      for (int i = 0; i < run && position < kDashCycle; ++i, ++position)
        if (on) bits |= 1u << position;
      on = !on;
    }
  }
  return bits;
}

// Zero for styles drawn solid (solid and clear).
constexpr std::uint32_t dashPattern(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return dashBits({18, 6});
    case PenStyle::Dot:
      return dashBits({3, 3});
    case PenStyle::DashDot:
      return dashBits({9, 6, 3, 6});
    case PenStyle::DashDotDot:
      return dashBits({9, 3, 3, 3, 3, 3});
    default:
      return 0;
  }
}

constexpr bool dashOn(std::uint32_t pattern, std::uint64_t step) {
  return (pattern >> (step % kDashCycle)) & 1u;
}

// Whether the hatch of a brush style covers raster pixel (x, y); the 8x8 cells are aligned to
// the raster's origin. Solid covers everything, clear nothing.
constexpr bool hatchCovers(BrushStyle style, int x, int y) {
  const int cx = x & 7;
  const int cy = y & 7;
  const bool horizontal = cy == 3;
  const bool vertical = cx == 3;
  const bool forward = cx == cy;       // "\" from top-left to bottom-right
  const bool backward = cx + cy == 7;  // "/" from bottom-left to top-right
  switch (style) {
    case BrushStyle::Solid:
      return true;
    case BrushStyle::Clear:
      return false;
    case BrushStyle::Horizontal:
      return horizontal;
    case BrushStyle::Vertical:
      return vertical;
    case BrushStyle::ForwardDiagonal:
      return forward;
    case BrushStyle::BackwardDiagonal:
      return backward;
    case BrushStyle::Cross:
      return horizontal || vertical;
    case BrushStyle::DiagonalCross:
      return forward || backward;
  }
  return false;
}

}  // namespace vorlane::rasterops
