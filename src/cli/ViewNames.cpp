/*
 * Builds a file name from a pattern by copying ordinary characters, turning "%%" into one percent
 * sign and replacing the one conversion with the view number, padded to its width with spaces or,
 * with the 0 flag, zeros. For example, "%05d" with view 42 gives "00042", and a number wider than
 * the width is kept whole.
 */
#include "cli/ViewNames.h"

#include <cctype>

namespace vorlane {

std::optional<std::string> viewName(const std::string& pattern, int view) {
  std::string out;
  int conversions = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    const bool zeros = j < pattern.size() && pattern[j] == '0';
    if (zeros) ++j;
    std::size_t width = 0;
    // The width stops growing once it reaches 100; any further digit then fails the 'd' test
    // below, so the pattern is refused.
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) &&
           width < 100)
      width = width * 10 + static_cast<std::size_t>(pattern[j++] - '0');
    // A second conversion also returns nullopt, so "v%d%d" is refused even though each part on its
    // own is valid.
    if (j >= pattern.size() || pattern[j] != 'd' || ++conversions > 1) return std::nullopt;
    std::string digits = std::to_string(view);
    if (digits.size() < width) digits.insert(0, width - digits.size(), zeros ? '0' : ' ');
    out += digits;
    i = j;
  }
  if (conversions != 1) return std::nullopt;
  return out;
}

}  // namespace vorlane
