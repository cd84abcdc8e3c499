#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "colours/VistaColours.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "ifs/IteratedFunctionSystems.h"
#include "support/PictureSession.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

// A session over the function systems' pages, with a picture cleared to a background that no
// drawing colour of the tests uses.
class IfsTest : public ::testing::Test {
 protected:
  static constexpr Colour kBackground = 0x402010;

  IfsTest() { usePicture(640, 480); }

  void usePicture(int width, int height) { testing::usePicture(s, width, height, kBackground); }
  void clearPicture() { s.ImageSurface.fill(kBackground); }

  // How many pixels of the picture have each colour.
  std::map<Colour, int> colourCounts() const {
    std::map<Colour, int> counts;
    const Raster& p = s.ImageSurface;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) ++counts[p.at(x, y)];
    return counts;
  }
  int count(Colour c) const { return countPixels(s.ImageSurface, c); }

  void clickAtProcessEvents(int n) { testing::clickAtProcessEvents(host, s, n); }

  std::string vistaColoursShown() const { return s.controls.text(kVistaColoursChanged); }

  TestHost host;
  Session s{host, registryOf<registerIteratedFunctionSystems, registerVistaColours>()};
};

}  // namespace vorlane::testing
