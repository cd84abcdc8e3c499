#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chaos/AttractorsPage.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

// A test host that keeps the picture as it stood at every wait for a click, then answers
// the wait at once.
class ViewRecordingHost : public TestHost {
 public:
  Session* session = nullptr;
  std::vector<Raster> views;

  void stopPoint(StopPoint p) override {
    if (p != StopPoint::Wait || session == nullptr) return;
    views.push_back(session->ImageSurface);
    session->state.StopRequested = 1;
  }
};

// Colour sets whose entries tell their number: entry k of the 256 set is (k, 255 - k, 77),
// entry k of the 16 set (16 k, 100, 200). Neither is ever black, white or grey.
inline Colour entry256(int k) {
  return composeColour(k, 255 - k, 77);
}
inline Colour entry16(int k) {
  return composeColour(16 * k, 100, 200);
}
inline std::optional<int> entryOf256(Colour c) {
  if (blueOf(c) != 77 || redOf(c) + greenOf(c) != 255) return std::nullopt;
  return redOf(c);
}

class ChaosTest : public ::testing::Test {
 protected:
  ChaosTest() {
    host.session = &s;
    for (int k = 0; k < 256; ++k) s.state.Colors256.setEntry(k, entry256(k));
    for (int k = 0; k < 16; ++k) s.state.Colors16.setEntry(k, entry16(k));
  }

  void usePicture(int width, int height, Colour background) {
    s.state.ImageWidth = width;
    s.state.ImageHeight = height;
    s.state.BackgroundColor = background;
    s.ImageSurface.setSize(width, height);
  }

  // What a cleared picture with these texts in the inverse colour looks like.
  Raster textsOnly(const std::vector<std::pair<Point, std::string>>& texts) const {
    Raster r(s.state.ImageWidth, s.state.ImageHeight);
    Canvas& c = r.canvas();
    c.brush.colour = s.state.BackgroundColor;
    c.fillRect({0, 0, r.width(), r.height()});
    c.font.colour = complementColour(s.state.BackgroundColor);
    for (const auto& [at, text] : texts) c.textOut(at.x, at.y, text);
    return r;
  }

  // The box a text takes on the picture, with a margin for glyphs that reach past it.
  Rect textBox(Point at, const std::string& text) {
    const Canvas& c = s.ImageSurface.canvas();
    return {at.x - 2, at.y - 2, at.x + c.textWidth(text) + 2, at.y + c.textHeight(text) + 2};
  }

  int countWhere(const Raster& r, const auto& test) const {
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x)
        if (test(x, y, r.at(x, y))) ++n;
    return n;
  }

  // Runs f at the n-th time events are processed (counting from 1).
  void atProcessEvents(int n, std::function<void()> f) {
    host.onProcessEvents = [this, n, f = std::move(f)] {
      if (host.processEventsCalls == n) f();
    };
  }

  ViewRecordingHost host;
  Session s{host, registryOf<registerAttractorsPage>()};
};

inline bool inside(const Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace vorlane::testing
