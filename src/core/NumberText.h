#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlane {

// Result of converting text to a number: the value, and the 1-based position of the first
// character that does not belong to the number (0 when the whole text converted).
template <typename T>
struct Converted {
  T value{};
  int errorPos = 0;
  bool ok() const { return errorPos == 0; }
};

// Number syntax: leading blanks (spaces, tabs), an optional sign, digits with an optional
// decimal point and fraction (at least one digit in all: "5." and ".5" are numbers), an
// optional exponent (E or e, optional sign, digits). Nothing may follow, not even blanks.
// The error position is where the text stops fitting: the first wrong character, or one past
// the end when the text ends too early ("" -> 1, "+" -> 2, "1e" -> 3, "12a4" -> 3).
// On an error the value is that of the longest leading part that forms a number (0 if none).
// The conversion rounds the exact decimal value to nearest, whatever the locale. A value
// beyond the extended range is an error at the digit that carries it out of range, with the
// value of the part before that digit ("1e5000" -> position 6, value 1e500); a value too
// small for the range becomes the nearest subnormal or zero without an error.
Converted<long double> textToReal(std::string_view text);
// Leading blanks, an optional sign, then decimal digits or $ and hex digits. Hex digits give
// a magnitude like decimal ones, so both bases share the range -2147483648..2147483647
// ("$7FFFFFFF" is the largest, "-$80000000" the smallest). Out of range is an error at the
// digit that overflows, with the value of the digits before it.
Converted<std::int32_t> textToInt(std::string_view text);

// Fixed notation with `decimals` digits after the point, right-aligned in `width`
// characters (wider when needed). Extended values show at most 18 significant digits; the
// remaining places are zeros, so 1.2 shows as 1.20000000000000000000. The exact binary value
// is rounded once at the last digit shown, to nearest with exact halves to even (0.125 with
// two decimals shows 0.12); near the top of the range the digits are rounded down instead, so
// that the text stays in range. A result of zero shows no minus sign. NaN and infinities show as
// NAN, INF and -INF. Decimals are limited to 0..64 and the width to 0..256.
std::string formatFixed(long double value, int decimals, int width);
// The 20-decimal, 24-character form used by the fractal edits, panels and log.
inline std::string formatCoordinate(long double value) {
  return formatFixed(value, 20, 24);
}
// Plain decimal integer.
std::string intToText(long long value);
// Default text form of an extended real: scientific notation with 18 significant digits,
// as in 1.20000000000000000E+0000 (sign, four exponent digits). A value that has at most 18
// significant digits reads back through textToReal exactly, and the text of any finite
// value reads back without an error (near the top of the range the digits are rounded down
// so that they stay in range). Negative zero keeps its sign; NaN and infinities give NAN, INF and
// -INF.
std::string realToText(long double value);

}  // namespace vorlane
