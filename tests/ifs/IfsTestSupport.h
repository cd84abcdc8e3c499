#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "colours/VistaColours.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "ifs/IteratedFunctionSystems.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

// A session over the function systems' pages, with a picture cleared to a background that no
// drawing colour of the tests uses.
class IfsTest : public ::testing::Test {
 protected:
  static constexpr Colour kBackground = 0x402010;

  IfsTest() { usePicture(640, 480); }

  void usePicture(int width, int height) {
    s.state.ImageWidth = width;
    s.state.ImageHeight = height;
    s.state.BackgroundColor = kBackground;
    s.ImageSurface.setSize(width, height);
    clearPicture();
  }
  void clearPicture() { s.ImageSurface.fill(kBackground); }

  // How many pixels of the picture have each colour.
  std::map<Colour, int> colourCounts() const {
    std::map<Colour, int> counts;
    const Raster& p = s.ImageSurface;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) ++counts[p.at(x, y)];
    return counts;
  }
  int count(Colour c) const {
    const auto counts = colourCounts();
    const auto it = counts.find(c);
    return it == counts.end() ? 0 : it->second;
  }

  // A stop asked by a click on the picture at the n-th processing of events.
  void clickAtProcessEvents(int n) {
    host.onProcessEvents = [this, n] {
      if (host.processEventsCalls == n && s.state.JobActive) s.state.StopRequested = 1;
    };
  }

  std::string vistaColoursShown() const { return s.controls.text(kVistaColoursChanged); }

  TestHost host;
  Session s{host, registryOf<registerIteratedFunctionSystems, registerVistaColours>()};
};

}  // namespace vorlane::testing
