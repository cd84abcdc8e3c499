#pragma once

#include <cstdint>

namespace vorlane {

// Values of ShapeTool: the shape a drag draws between its two points. The style palette sets
// the ellipse, rectangle, round rectangle, line and paint brush; the vista composer the others.
namespace shape_tool {
inline constexpr std::uint8_t Ellipse = 0;  // 1 draws the ellipse too
inline constexpr std::uint8_t Nothing = 2;
inline constexpr std::uint8_t Triangle = 4;  // 3 and 5 draw the triangle too
inline constexpr std::uint8_t TextureFill = 6;
inline constexpr std::uint8_t GradientFill = 7;
inline constexpr std::uint8_t FirstPlainRectangle = 8;  // 8..17 draw the rectangle
inline constexpr std::uint8_t LastPlainRectangle = 17;
inline constexpr std::uint8_t Quadrilateral = 18;
inline constexpr std::uint8_t Rectangle = 19;
inline constexpr std::uint8_t RoundRectangle = 20;
inline constexpr std::uint8_t Line = 21;
inline constexpr std::uint8_t PaintBrush = 22;
}  // namespace shape_tool

}  // namespace vorlane
