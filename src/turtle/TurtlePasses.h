#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/Geometry.h"
#include "turtle/Turtle.h"

namespace vorlane {

struct Session;
class LSystem;

// The box the turtle reaches, its starting point included.
struct TurtleExtent {
  double xmin, xmax, ymin, ymax;
};

// How far a pass went: the commands obeyed, whether it reached the end of the string, and the
// bracket fault that ended it early, if any (a click on the picture ends it with none).
struct TurtlePass {
  std::uint64_t commands = 0;
  bool complete = false;
  Turtle::Fault fault = Turtle::Fault::None;
};

// Turtle units to pixels: the extent scaled into three quarters of the picture.
class TurtlePixels {
 public:
  TurtlePixels(const TurtleExtent& extent, int width, int height);
  Point operator()(double x, double y) const {
    return {toInt(left_ + roundPixel((x - xmin_) * scale_)),
            toInt(bottom_ - roundPixel((y - ymin_) * scale_))};
  }
  double scale() const { return scale_; }

 private:
  // Round, halves to even (the default rounding mode), held within reach of the int range.
  static std::int64_t roundPixel(double v) {
    constexpr double kFar = 1e15;
    if (!(v > -kFar)) return static_cast<std::int64_t>(-kFar);
    if (!(v < kFar)) return static_cast<std::int64_t>(kFar);
    return _mm_cvtsd_si64(_mm_set_sd(v));
  }
  static int toInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
  }

  double xmin_, ymin_, scale_;
  int left_, bottom_;
};

// The extent pass: walks the commands from the origin and widens the extent after every move.
// A click on the picture ends it.
TurtlePass measureTurtle(Session& s, const LSystem& system, Turtle& turtle, TurtleExtent& extent);

// The drawing pass over at most `limit` commands: the turtle starts at the origin again and
// every "F" draws a line to its new pixel, every "f" moves the pen there; the pen takes entry
// (j mod 255) of the 256-colour set at the j-th command. A click on the picture ends it.
TurtlePass drawTurtlePass(Session& s, const LSystem& system, Turtle& turtle,
                          const TurtlePixels& pixels, std::uint64_t limit);

}  // namespace vorlane
