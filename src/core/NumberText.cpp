#include "core/NumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace vorlane {
namespace {

constexpr int kMaxDecimals = 64;
constexpr int kMaxWidth = 256;
// Significant digits an extended value shows; 18 decimal digits survive the trip through the
// 64-bit significand and back.
constexpr int kSignificantDigits = 18;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// 1-based position of the character at `index`, saturating for absurdly long texts.
int positionOf(std::size_t index) {
  return index >= static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(index) + 1;
}

std::size_t skipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  return i;
}

// Conversions must read and write a decimal point whatever locale the program runs under.
locale_t cLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(cLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

// ---- text to real --------------------------------------------------------------------------

// What the scanner learnt about a real number's text.
struct RealScan {
  std::size_t start = 0;                            // index of the sign or first digit
  std::size_t errorIndex = std::string_view::npos;  // first character that does not fit
  // Ends (exclusive) of the leading parts that form a number, shortest first.
  std::vector<std::size_t> numberEnds;
  bool negativeExponent = false;
  std::size_t mantissaEnd = 0;  // end of the digits and point before the exponent
};

std::size_t scanDigits(std::string_view text, std::size_t i, RealScan& scan) {
  while (i < text.size() && isDigit(text[i])) {
    ++i;
    scan.numberEnds.push_back(i);
  }
  return i;
}

std::size_t scanExponent(std::string_view text, std::size_t i, RealScan& scan) {
  if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return i;
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    scan.negativeExponent = text[i] == '-';
    ++i;
  }
  const std::size_t digitsStart = i;
  i = scanDigits(text, i, scan);
  if (i == digitsStart) scan.errorIndex = i;  // an exponent needs digits
  return i;
}

RealScan scanReal(std::string_view text) {
  RealScan scan;
  std::size_t i = skipBlanks(text);
  scan.start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t intStart = i;
  i = scanDigits(text, i, scan);
  const bool hasIntDigits = i > intStart;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (hasIntDigits) scan.numberEnds.push_back(i);
    i = scanDigits(text, i, scan);
  }
  scan.mantissaEnd = i;
  if (scan.numberEnds.empty()) {
    scan.errorIndex = i;  // no digits at all
    return scan;
  }
  i = scanExponent(text, i, scan);
  if (scan.errorIndex == std::string_view::npos && i < text.size()) scan.errorIndex = i;
  return scan;
}

// `text` has been checked to be a plain decimal number.
long double convertChecked(std::string_view text) {
  const std::string copy(text);
  return strtold_l(copy.c_str(), nullptr, cLocale());
}

long double convertPrefix(std::string_view text, const RealScan& scan, std::size_t end) {
  return convertChecked(text.substr(scan.start, end - scan.start));
}

// Index into scan.numberEnds of the first leading part whose value is beyond the extended
// range. Values only grow as a leading part gets longer while the exponent is not negative,
// so a binary search finds it; with a negative exponent only the mantissa can overflow.
std::size_t firstOverflowingEnd(std::string_view text, const RealScan& scan) {
  std::size_t count = scan.numberEnds.size();
  if (scan.negativeExponent) {
    count = static_cast<std::size_t>(
        std::upper_bound(scan.numberEnds.begin(), scan.numberEnds.end(), scan.mantissaEnd) -
        scan.numberEnds.begin());
  }
  std::size_t low = 0;
  std::size_t high = count - 1;  // the caller knows that this one overflows
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (std::isinf(convertPrefix(text, scan, scan.numberEnds[mid])))
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

Converted<long double> overflowResult(std::string_view text, const RealScan& scan) {
  const std::size_t index = firstOverflowingEnd(text, scan);
  Converted<long double> result;
  // The end lies just behind the digit that overflowed.
  result.errorPos = positionOf(scan.numberEnds[index] - 1);
  if (index > 0) result.value = convertPrefix(text, scan, scan.numberEnds[index - 1]);
  return result;
}

// ---- real to text --------------------------------------------------------------------------

// printf under the C locale into a std::string.
template <typename... Args>
std::string printC(const char* format, Args... args) {
  CLocaleScope scope;
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// A finite, non-negative value rounded to 18 significant digits: digits[0] is the leading one,
// the value is digits[0].digits[1..17] times ten to the exponent.
struct Scientific {
  std::string digits;
  int exponent = 0;
};

// Lowers a string of digits by one unit in its last place.
void decrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] > '0') {
      --digits[i];
      return;
    }
    digits[i] = '9';
  }
}

Scientific toScientific(long double magnitude) {
  const std::string text = printC("%.*Le", kSignificantDigits - 1, magnitude);
  const std::size_t e = text.find('e');
  Scientific sci;
  sci.digits = text.substr(0, 1) + text.substr(2, e - 2);
  sci.exponent = std::atoi(text.c_str() + e + 1);
  // Near the top of the range the rounding can pass the largest extended value; the digits
  // are rounded down then, so that every text made from them reads back.
  if (sci.exponent >= LDBL_MAX_10_EXP &&
      std::isinf(convertChecked(sci.digits + "E" + std::to_string(sci.exponent - 17))))
    decrementDigits(sci.digits);
  return sci;
}

// Places all 18 digits in fixed notation; the caller made sure that `decimals` reaches the
// last of them.
std::string placeDigits(const Scientific& sci, int decimals) {
  const int digitCount = static_cast<int>(sci.digits.size());
  std::string intPart;
  std::string fraction;
  if (sci.exponent >= 0) {
    const int intDigits = sci.exponent + 1;
    intPart = sci.digits.substr(0, std::min(intDigits, digitCount));
    if (intDigits > digitCount) intPart.append(intDigits - digitCount, '0');
    if (intDigits < digitCount) fraction = sci.digits.substr(intDigits);
  } else {
    intPart = "0";
    fraction = std::string(-sci.exponent - 1, '0') + sci.digits;
  }
  if (static_cast<int>(fraction.size()) < decimals)
    fraction.append(decimals - fraction.size(), '0');
  return decimals > 0 ? intPart + "." + fraction : intPart;
}

std::string fixedMagnitude(long double magnitude, int decimals) {
  if (magnitude != 0) {
    const Scientific sci = toScientific(magnitude);
    if (sci.exponent + 1 + decimals >= kSignificantDigits) return placeDigits(sci, decimals);
  }
  // Fewer than 18 significant places are shown: printf rounds the exact value once.
  return printC("%.*Lf", decimals, magnitude);
}

bool hasNonZeroDigit(const std::string& text) {
  return text.find_first_of("123456789") != std::string::npos;
}

std::string nonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

std::string padLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string exponentText(int exponent) {
  return printC("E%c%04d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
}

}  // namespace

Converted<long double> textToReal(std::string_view text) {
  const RealScan scan = scanReal(text);
  Converted<long double> result;
  if (scan.numberEnds.empty()) {
    result.errorPos = positionOf(scan.errorIndex);
    return result;
  }
  result.value = convertPrefix(text, scan, scan.numberEnds.back());
  if (std::isinf(result.value)) return overflowResult(text, scan);
  if (scan.errorIndex != std::string_view::npos) result.errorPos = positionOf(scan.errorIndex);
  return result;
}

Converted<std::int32_t> textToInt(std::string_view text) {
  Converted<std::int32_t> result;
  std::size_t i = skipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t magnitude = 0;
  const std::size_t digitsStart = i;
  for (; i < text.size(); ++i) {
    const int digit = base == 16 ? hexDigitValue(text[i]) : (isDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) break;
    const std::uint64_t next = magnitude * base + digit;
    if (next > limit) break;
    magnitude = next;
  }
  result.value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                                    : static_cast<std::int64_t>(magnitude));
  if (i < text.size() || i == digitsStart) result.errorPos = positionOf(i);
  return result;
}

std::string formatFixed(long double value, int decimals, int width) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  width = std::clamp(width, 0, kMaxWidth);
  if (!std::isfinite(value)) return padLeft(nonFiniteText(value), width);
  std::string text = fixedMagnitude(std::fabs(value), decimals);
  if (std::signbit(value) && hasNonZeroDigit(text)) text.insert(0, "-");
  return padLeft(std::move(text), width);
}

std::string intToText(long long value) {
  return std::to_string(value);
}

std::string realToText(long double value) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  const Scientific sci = toScientific(std::fabs(value));
  std::string mantissa = sci.digits.substr(0, 1) + "." + sci.digits.substr(1);
  if (std::signbit(value)) mantissa.insert(0, "-");
  return mantissa + exponentText(sci.exponent);
}

}  // namespace vorlane
