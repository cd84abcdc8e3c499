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

// Number syntax: leading blanks, an optional sign, digits with an optional decimal point and
// fraction, an optional exponent (E or e, optional sign, digits). Nothing may follow. On an
// error the value is that of the longest leading part that forms a number (0 if none).
Converted<long double> textToReal(std::string_view text);
// Optional sign and decimal digits (or $ and hex digits); out of the 32-bit range is an error
// at the digit that overflows.
Converted<std::int32_t> textToInt(std::string_view text);

// Fixed notation with `decimals` digits after the point, right-aligned in `width`
// characters (wider when needed). Extended values show at most 18 significant digits; the
// remaining places are zeros, so 1.2 shows as 1.20000000000000000000.
std::string formatFixed(long double value, int decimals, int width);
// The 20-decimal, 24-character form used by the fractal edits, panels and log.
inline std::string formatCoordinate(long double value) { return formatFixed(value, 20, 24); }
// Plain decimal integer.
std::string intToText(long long value);
// Default text form of an extended real: scientific notation with 18 significant digits,
// as in 1.20000000000000000E+0000.
std::string realToText(long double value);

}  // namespace vorlane
