#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/Colour.h"
#include "core/Random.h"
#include "core/RenderFrame.h"
#include "core/Session.h"

namespace vorlane {

// The picture's pixels as a loop writes them between two processings of events (a handler
// run there may replace them). Points outside the picture are dropped.
struct PixelTarget {
  std::uint8_t* pixels = nullptr;
  std::uint64_t width = 0, height = 0;
  std::size_t stride = 0;

  void plot(std::int64_t x, std::int64_t y, Colour c) const {
    // One test for both axes: the picture's bounds are rarely predictable.
    if ((static_cast<std::uint64_t>(x) >= width) | (static_cast<std::uint64_t>(y) >= height))
      return;
    std::uint8_t* p =
        pixels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 3;
    p[0] = static_cast<std::uint8_t>(c >> 16);
    p[1] = static_cast<std::uint8_t>(c >> 8);
    p[2] = static_cast<std::uint8_t>(c);
  }
};

// The long loops of the function systems: every `interval` steps they let events be processed,
// so the windows stay responsive, and end early when a release over the picture asks them to
// stop (the protocol of the loops that run until the picture is clicked). A run that is not
// stopped draws exactly what it would draw without the pauses.
class PointRun {
 public:
  static constexpr long long kPointsBetweenEvents = 1 << 16;

  explicit PointRun(Session& s, long long interval = kPointsBetweenEvents);

  // Calls step(target, random) `count` times in all, `random` being the session's generator;
  // false when a click stopped it first.
  template <class Step>
  bool points(long long count, Step&& step) {
    while (count > 0) {
      const long long n = std::min(count, interval_);
      const PixelTarget target = picture();
      for (long long i = 0; i < n; ++i) step(target, s_.random);
      count -= n;
      if (!processEvents()) return false;
    }
    return true;
  }

  // For loops that draw through the canvas: called once per step; false once stopped.
  bool step() {
    if (++steps_ < interval_) return true;
    steps_ = 0;
    return processEvents();
  }

  // The picture as it stands now.
  PixelTarget picture() const;

 private:
  bool processEvents();

  Session& s_;
  ClickStopLoop loop_;
  long long interval_;
  long long steps_ = 0;
};

}  // namespace vorlane
