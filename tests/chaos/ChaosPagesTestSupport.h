#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chaos/ChaosTestSupport.h"
#include "chaos/PopulationPage.h"
#include "chaos/RandomPage.h"
#include "vista/VistaComposer.h"

namespace vorlane::testing {

// A session over the Population and Random pages and the DI&Y memo, with the telling colour
// sets of ChaosTestSupport.h.
class ChaosPagesTest : public ::testing::Test {
 protected:
  ChaosPagesTest() {
    for (int k = 0; k < 256; ++k) s.state.Colors256.setEntry(k, entry256(k));
    for (int k = 0; k < 16; ++k) s.state.Colors16.setEntry(k, entry16(k));
  }

  void usePicture(int width, int height, Colour background) {
    s.state.ImageWidth = width;
    s.state.ImageHeight = height;
    s.state.BackgroundColor = background;
    s.ImageSurface.setSize(width, height);
  }

  // Chooses an item of a group, sets edits and presses a Display button.
  void display(const char* group, int item, const char* handler,
               const std::vector<std::pair<const char*, const char*>>& edits = {}) {
    s.controls.setIndex(group, item);
    for (const auto& [name, text] : edits) s.controls.setText(name, text);
    s.registry.handler(handler)->run(s);
  }

  // Runs f at the n-th time events are processed (counting from 1).
  void atProcessEvents(int n, std::function<void()> f) {
    host.onProcessEvents = [this, n, f = std::move(f)] {
      if (host.processEventsCalls == n) f();
    };
  }

  // A release over the picture at the n-th round of events, as the main window reports it.
  void releaseAt(int n) {
    atProcessEvents(n, [this] {
      if (s.state.JobActive) s.state.StopRequested = 1;
    });
  }

  int countWhere(const Raster& r, const auto& test) const {
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x)
        if (test(x, y, r.at(x, y))) ++n;
    return n;
  }

  // The picture with only these texts in the inverse of the background colour.
  Raster textsOnly(const std::vector<std::pair<Point, std::string>>& texts) const {
    Raster r(s.state.ImageWidth, s.state.ImageHeight);
    Canvas& c = r.canvas();
    c.brush.colour = s.state.BackgroundColor;
    c.fillRect({0, 0, r.width(), r.height()});
    c.font.colour = complementColour(s.state.BackgroundColor);
    for (const auto& [at, text] : texts) c.textOut(at.x, at.y, text);
    return r;
  }

  // True when a and b agree on every pixel of the box.
  static bool sameInside(const Raster& a, const Raster& b, const Rect& box) {
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x)
        if (a.at(x, y) != b.at(x, y)) return false;
    return true;
  }

  Rect textCell(Point at, const std::string& text) const {
    const Canvas& c = s.ImageSurface.canvas();
    return {at.x, at.y, at.x + c.textWidth(text), at.y + c.textHeight(text)};
  }

  TestHost host;
  Session s{host, registryOf<registerPopulationPage, registerRandomPage, registerVistaComposer>()};
};

}  // namespace vorlane::testing
