#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Integer line stepping with exact clipping, and the rows covered by a wide line. Everything is
// computed in 64-bit (128-bit where products need it), so coordinates anywhere in the int range
// cost only the pixels that land on the raster.
namespace vorlane::linestep {

__extension__ typedef unsigned __int128 Wide;

// Step i of a line whose major axis advances `major` steps while its minor axis advances
// `minor` (0 <= minor <= major, major > 0) sits minor-offset q(i) = round(i * minor / major),
// ties towards the start: q(i) = floor((2 i minor + major - 1) / (2 major)).
struct MinorTrack {
  std::int64_t major;
  std::int64_t minor;

  // Smallest step whose offset reaches at least q (q >= 1).
  std::int64_t firstStepReaching(std::int64_t q) const {
    return divide(2 * q - 1, major, 2 * minor, 2 * minor).quotient;
  }
  // Largest step whose offset is at most q (q >= 0).
  std::int64_t lastStepWithin(std::int64_t q) const {
    return divide(2 * q + 1, major, 0, 2 * minor).quotient;
  }
  // q(i), and the remainder of the division that gives it.
  struct Division {
    std::int64_t quotient;
    std::int64_t remainder;
  };
  Division offsetAt(std::int64_t i) const { return divide(2 * i, minor, major - 1, 2 * major); }

 private:
  // (a b + c) / d for non-negative values; a b + c stays below 2^63 for lines shorter than 2^30
  // steps, beyond that it is worked out in 128 bits. Quotients past the int64 range are clamped
  // (only a step limit can be that large).
  Division divide(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const {
    if (major < (std::int64_t{1} << 30)) return divideIn<std::uint64_t>(a, b, c, d);
    return divideIn<Wide>(a, b, c, d);
  }
  template <class T>
  static Division divideIn(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    const T n = T(std::uint64_t(a)) * std::uint64_t(b) + std::uint64_t(c);
    const T quotient = n / std::uint64_t(d);
    return {static_cast<std::int64_t>(std::min<T>(quotient, T(INT64_MAX))),
            static_cast<std::int64_t>(n % std::uint64_t(d))};
  }
};

// The steps i (within [lo, hi]) at which start + direction * i lies in [0, limit).
inline void clipAxis(std::int64_t start, int direction, int limit, std::int64_t& lo,
                     std::int64_t& hi) {
  if (direction > 0) {
    lo = std::max(lo, -start);
    hi = std::min(hi, std::int64_t{limit} - 1 - start);
  } else {
    lo = std::max(lo, start - limit + 1);
    hi = std::min(hi, start);
  }
}

// Visits the pixels of the integer line from (x0, y0) to (x1, y1) that lie inside
// [0, width) x [0, height), in order, as visit(x, y, step) with step counted from the start.
// The end point is visited only when includeEnd is set.
template <class Visit>
void stepLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, bool includeEnd,
              int width, int height, Visit&& visit) {
  if (width <= 0 || height <= 0) return;
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t majorStart = xMajor ? x0 : y0;
  const std::int64_t minorStart = xMajor ? y0 : x0;
  const std::int64_t majorDelta = xMajor ? dx : dy;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const int majorDir = majorDelta < 0 ? -1 : 1;
  const int minorDir = minorDelta < 0 ? -1 : 1;
  const MinorTrack track{majorDelta * majorDir, minorDelta * minorDir};
  const int majorLimit = xMajor ? width : height;
  const int minorLimit = xMajor ? height : width;

  std::int64_t lo = 0;
  std::int64_t hi = includeEnd ? track.major : track.major - 1;
  clipAxis(majorStart, majorDir, majorLimit, lo, hi);
  if (lo > hi) return;

  // Offsets along the minor axis that stay on the raster.
  std::int64_t qLo = 0;
  std::int64_t qHi = track.minor;
  clipAxis(minorStart, minorDir, minorLimit, qLo, qHi);
  if (qLo > qHi) return;
  if (track.minor > 0) {
    if (qLo > 0) lo = std::max(lo, track.firstStepReaching(qLo));
    hi = std::min(hi, track.lastStepWithin(qHi));
  }
  if (lo > hi) return;

  if (track.major == 0) {  // a single point
    visit(static_cast<int>(x0), static_cast<int>(y0), std::int64_t{0});
    return;
  }
  const std::int64_t twiceMajor = 2 * track.major;
  const std::int64_t twiceMinor = 2 * track.minor;
  const MinorTrack::Division start = track.offsetAt(lo);
  std::int64_t remainder = start.remainder;
  std::int64_t major = majorStart + majorDir * lo;
  std::int64_t minor = minorStart + minorDir * start.quotient;
  const auto walk = [&](auto&& plot) {
    for (std::int64_t i = lo; i <= hi; ++i) {
      plot(static_cast<int>(major), static_cast<int>(minor), i);
      major += majorDir;
      // Branch-free, as the minor step comes irregularly.
      remainder += twiceMinor;
      const bool carry = remainder >= twiceMajor;
      remainder -= carry ? twiceMajor : 0;
      minor += carry ? minorDir : 0;
    }
  };
  if (xMajor)
    walk([&](int m, int n, std::int64_t i) { visit(m, n, i); });
  else
    walk([&](int m, int n, std::int64_t i) { visit(n, m, i); });
}

// A half-open run of pixels [begin, end) along one row; empty when begin >= end.
struct Span {
  std::int64_t begin = 0;
  std::int64_t end = 0;
  bool empty() const { return begin >= end; }
};

// Pixels whose sample point lies within width / 2 of the segment from A to B (a line with round
// ends). Sample points are pixel coordinates for odd widths and pixel coordinates plus one half
// for even widths, so a line of width w covers exactly w rows or columns where it runs straight.
class WideLine {
 public:
  WideLine(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, int width)
      : ax_(double(ax)),
        ay_(double(ay)),
        bx_(double(bx)),
        by_(double(by)),
        radius_(width / 2.0),
        sampleOffset_(width % 2 == 0 ? 0.5 : 0.0) {}

  std::int64_t firstRow() const {
    return static_cast<std::int64_t>(std::ceil(std::min(ay_, by_) - radius_ - sampleOffset_));
  }
  std::int64_t lastRow() const {
    return static_cast<std::int64_t>(std::floor(std::max(ay_, by_) + radius_ - sampleOffset_));
  }

  Span row(std::int64_t y) const {
    const double ys = double(y) + sampleOffset_;
    Interval covered;
    covered.unite(discAt(ax_, ay_, ys));
    covered.unite(discAt(bx_, by_, ys));
    covered.unite(body(ys));
    if (covered.empty()) return {};
    return {static_cast<std::int64_t>(std::ceil(covered.lo - sampleOffset_)),
            static_cast<std::int64_t>(std::floor(covered.hi - sampleOffset_)) + 1};
  }

 private:
  struct Interval {
    double lo = 1.0;
    double hi = 0.0;
    bool empty() const { return lo > hi; }
    void unite(const Interval& other) {
      if (other.empty()) return;
      if (empty()) {
        *this = other;
        return;
      }
      lo = std::min(lo, other.lo);
      hi = std::max(hi, other.hi);
    }
    // Keeps the x with low <= k x + m <= high.
    void restrict(double k, double m, double low, double high) {
      if (k == 0.0) {
        if (m < low || m > high) *this = Interval{};
        return;
      }
      double a = (low - m) / k;
      double b = (high - m) / k;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    }
  };

  Interval discAt(double cx, double cy, double ys) const {
    const double dy = ys - cy;
    const double h2 = radius_ * radius_ - dy * dy;
    if (h2 < 0.0) return {};
    const double h = std::sqrt(h2);
    return {cx - h, cx + h};
  }

  // The rectangle swept by the disc between the two end points.
  Interval body(double ys) const {
    const double dx = bx_ - ax_;
    const double dy = by_ - ay_;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0) return {};
    const double reach = radius_ * std::sqrt(lengthSquared);
    Interval result{-HUGE_VAL, HUGE_VAL};
    // Along the segment: (x - ax) dx + (ys - ay) dy in [0, |d|^2].
    result.restrict(dx, (ys - ay_) * dy - ax_ * dx, 0.0, lengthSquared);
    // Across it: (x - ax) dy - (ys - ay) dx in [-r |d|, r |d|].
    result.restrict(dy, -(ys - ay_) * dx - ax_ * dy, -reach, reach);
    return result;
  }

  double ax_, ay_, bx_, by_;
  double radius_;
  double sampleOffset_;
};

// Clamps a span to [0, limit).
inline Span clampSpan(Span s, int limit) {
  return {std::max<std::int64_t>(s.begin, 0), std::min<std::int64_t>(s.end, limit)};
}

}  // namespace vorlane::linestep
