#pragma once

#include <cstdint>

#include "core/Colour.h"
#include "core/RenderFrame.h"

namespace vorlane {

struct Session;

// Points drawn one at a time on the picture by the long loops of the function systems. Every
// `interval` steps the loop lets events be processed (so the windows stay responsive) and ends
// early when a release over the picture asks it to stop, the protocol of the loops that run
// until the picture is clicked. Points outside the picture as it stands are dropped; the
// picture is looked up afresh after every processing of events, since a handler run there
// may have replaced its pixels.
class PointPlotter {
 public:
  static constexpr int kPointsBetweenEvents = 1 << 16;

  explicit PointPlotter(Session& s, int interval = kPointsBetweenEvents);

  void plot(int x, int y, Colour c) {
    if (static_cast<unsigned>(x) >= width_ || static_cast<unsigned>(y) >= height_) return;
    std::uint8_t* p =
        pixels_ + static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x) * 3;
    p[0] = static_cast<std::uint8_t>(c >> 16);
    p[1] = static_cast<std::uint8_t>(c >> 8);
    p[2] = static_cast<std::uint8_t>(c);
  }

  // Called once per step: false once the loop is asked to stop.
  bool carryOn() {
    if (--untilEvents_ > 0) return true;
    return processEvents();
  }

  Session& session() { return s_; }

 private:
  bool processEvents();
  void lookUpPicture();

  Session& s_;
  ClickStopLoop loop_;
  int interval_;
  int untilEvents_;
  std::uint8_t* pixels_ = nullptr;
  unsigned width_ = 0, height_ = 0;
  std::size_t stride_ = 0;
};

}  // namespace vorlane
