#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace vorlane {

// "round" / rnd: nearest integer, halves to the even neighbour (the default rounding mode).
// Values beyond the int range (and NaN) saturate, so pixel arithmetic never overflows.
inline int rnd(long double v) {
  if (!(v > static_cast<long double>(INT_MIN))) return INT_MIN;
  if (!(v < static_cast<long double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(std::llrint(v));
}
inline std::int64_t roundHalfEven(long double v) {
  if (!(v > -9.2e18L)) return INT64_MIN;
  if (!(v < 9.2e18L)) return INT64_MAX;
  return std::llrint(v);
}
// trunc: toward zero, saturating like rnd.
inline int truncToInt(long double v) {
  if (!(v > static_cast<long double>(INT_MIN))) return INT_MIN;
  if (!(v < static_cast<long double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(v);
}
// "div": integer division toward zero (C++ already truncates).
constexpr int div(int a, int b) {
  return a / b;
}

}  // namespace vorlane
