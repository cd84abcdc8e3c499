/*
 * Fixed colour values under the names the canned scenes paint with; scenes pull them in by a
 * using-directive and refer to them only by name.
 */
#pragma once

#include "core/Colour.h"

// The named colours the canned scenes are painted in.
namespace vorlane::scene_colours {

inline constexpr Colour Teal = 0x808000;
inline constexpr Colour Purple = 0x800080;
inline constexpr Colour Grey = 0x808080;
inline constexpr Colour Silver = 0xC0C0C0;
inline constexpr Colour Olive = 0x008080;
inline constexpr Colour Green = 0x008000;
inline constexpr Colour Lime = 0x00FF00;
inline constexpr Colour Navy = 0x800000;
inline constexpr Colour Aqua = 0xFFFF00;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Maroon = 0x000080;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Black = 0;

}  // namespace vorlane::scene_colours
