#include "turtle/TurtlePasses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/RenderFrame.h"
#include "core/Session.h"
#include "turtle/LSystem.h"

namespace vorlane {

namespace {

// Spans this small are rounding noise of moves that cancel; they set no scale.
constexpr double kNoSpan = 1e-9;

using Palette = std::array<Colour, 255>;

void readPalette(const Session& s, Palette& palette) {
  for (int k = 0; k < 255; ++k) palette[static_cast<std::size_t>(k)] = s.state.Colors256.entry(k);
}

}  // namespace

TurtlePixels::TurtlePixels(const TurtleExtent& e, int width, int height)
    : xmin_(e.xmin), ymin_(e.ymin) {
  const int a = width - width / 4;
  const int b = height - height / 4;
  left_ = a / 5;
  bottom_ = height - b / 5;
  // The smaller of the two scales; a side without extent (a single point, a straight line
  // along an axis, no move at all) sets none, and with neither the scale is 1.
  const double spanX = e.xmax - e.xmin;
  const double spanY = e.ymax - e.ymin;
  scale_ = HUGE_VAL;
  if (spanY > kNoSpan) scale_ = std::min(scale_, b / spanY);
  if (spanX > kNoSpan) scale_ = std::min(scale_, a / spanX);
  if (scale_ == HUGE_VAL) scale_ = 1;
}

TurtlePass measureTurtle(Session& s, const LSystem& system, Turtle& turtle, TurtleExtent& extent) {
  turtle.reset();
  // The origin belongs to the drawing: the first line starts there. (Starting the minima at
  // the picture size instead would leave it out, and the first unit of every drawing would
  // reach out of the box, at low levels out of the picture.)
  extent = {0, 0, 0, 0};
  TurtlePass pass;
  ClickStopLoop loop(s);
  const auto obey = [&](char c) {
    if (!turtle.step(c)) return false;
    ++pass.commands;
    if (c == 'F' || c == 'f') {
      extent.xmin = std::min(extent.xmin, turtle.x());
      extent.xmax = std::max(extent.xmax, turtle.x());
      extent.ymin = std::min(extent.ymin, turtle.y());
      extent.ymax = std::max(extent.ymax, turtle.y());
    }
    return true;
  };
  pass.complete = system.walk(obey, [&] { return loop.keepGoing(); });
  pass.fault = turtle.fault();
  return pass;
}

TurtlePass drawTurtlePass(Session& s, const LSystem& system, Turtle& turtle,
                          const TurtlePixels& pixels, std::uint64_t limit) {
  turtle.reset();
  Palette palette;
  readPalette(s, palette);
  // Fetched again after events were processed: a handler run meanwhile may replace it.
  Canvas* canvas = &s.ImageSurface.canvas();
  const Point origin = pixels(0, 0);
  canvas->moveTo(origin.x, origin.y);
  TurtlePass pass;
  std::uint64_t j = 0;  // position of the command in the string, from 1
  const auto obey = [&](char c) {
    if (j == limit || !turtle.step(c)) return false;
    ++j;
    if (c == 'F') {
      const Point to = pixels(turtle.x(), turtle.y());
      // A line to where the pen stands draws nothing.
      if (to != canvas->penPos) {
        canvas->pen.colour = palette[j % 255];
        canvas->lineTo(to.x, to.y);
      }
    } else if (c == 'f') {
      const Point to = pixels(turtle.x(), turtle.y());
      canvas->moveTo(to.x, to.y);
    }
    return true;
  };
  ClickStopLoop loop(s);
  const auto poll = [&] {
    const bool go = loop.keepGoing();
    canvas = &s.ImageSurface.canvas();
    readPalette(s, palette);
    return go;
  };
  pass.complete = system.walk(obey, poll);
  if (j > 0) canvas->pen.colour = palette[j % 255];
  pass.commands = j;
  pass.fault = turtle.fault();
  return pass;
}

}  // namespace vorlane
