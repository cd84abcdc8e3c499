#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "core/Canvas.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "curves/CurveRun.h"
#include "curves/CurvesDispatch.h"
#include "curves/CurvesPage.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

// A test host that keeps the picture as it stood at every wait for a click, then answers the
// wait at once.
class CurvesHost : public TestHost {
 public:
  Session* session = nullptr;
  std::vector<Raster> views;

  void stopPoint(StopPoint p) override {
    if (p != StopPoint::Wait || session == nullptr) return;
    views.push_back(session->ImageSurface);
    session->state.StopRequested = 1;
  }
};

// Entry k of the 16-colour set is (16 k, 100, 200): never the background.
inline Colour curveEntry16(int k) {
  return composeColour(16 * k, 100, 200);
}

inline constexpr Colour kCurveBackground = 0x102030;

class CurvesTest : public ::testing::Test {
 protected:
  CurvesTest() {
    host.session = &s;
    for (int k = 0; k < 16; ++k) s.state.Colors16.setEntry(k, curveEntry16(k));
    s.state.BackgroundColor = kCurveBackground;
  }

  // Chooses an item of a group (clearing the other groups as a click does) and a level.
  void choose(const char* group, int item, int level) {
    for (const char* g : curves::kGroups) s.controls.setIndex(g, -1);
    s.controls.setIndex(group, item);
    s.controls.setIndex(curves::kIterationsGroup, level);
  }

  void display() { MGCOKClick(s); }

  // Draws a group's item at a level through the Display button and returns the lines of
  // every drawing.
  std::vector<long long> draw(const char* group, int item, int level) {
    choose(group, item, level);
    curveTrace(s).linesPerDrawing.clear();
    display();
    return curveTrace(s).linesPerDrawing;
  }

  // The lines of the last drawing, recorded by their pixel ends.
  std::vector<std::pair<Point, Point>> recordedLines(const char* group, int item, int level) {
    curveTrace(s).recordLines = true;
    curveTrace(s).lines.clear();
    draw(group, item, level);
    curveTrace(s).recordLines = false;
    return curveTrace(s).lines;
  }

  long long pixelsOf(Colour c) const {
    long long n = 0;
    const Raster& r = s.ImageSurface;
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x)
        if (r.at(x, y) == c) ++n;
    return n;
  }

  // True when the picture shows `text` at `at` in its font: clearing the text's place (with
  // room for glyphs that reach past its box) and writing it there again changes nothing.
  bool showsText(Point at, const std::string& text) const {
    Raster again = s.ImageSurface;
    Canvas& c = again.canvas();
    c.fillRect({at.x - 4, at.y - 4, at.x + c.textWidth(text) + 4, at.y + c.textHeight(text) + 4});
    c.textOut(at.x, at.y, text);
    return samePixels(again, s.ImageSurface);
  }

  CurvesHost host;
  Session s{host, registryOf<registerCurvesPage>()};
};

inline double lengthOf(const std::pair<Point, Point>& line) {
  return std::hypot(line.second.x - line.first.x, line.second.y - line.first.y);
}

}  // namespace vorlane::testing
