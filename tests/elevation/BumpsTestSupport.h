#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Dispatch.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "elevation/BumpsPage.h"
#include "elevation/BumpsState.h"
#include "support/PictureSession.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

// A session over the Bumps page alone. Entry k of the 256-colour set is (k, 255 - k, 77), so
// no entry is the black background; the vista colours keep their start values.
class BumpsTest : public ::testing::Test {
 protected:
  BumpsTest() {
    for (int k = 0; k < 256; ++k) s.state.Colors256.setEntry(k, composeColour(k, 255 - k, 77));
    usePicture(160, 120);
  }

  void usePicture(int width, int height) { testing::usePicture(s, width, height, colours::Black); }
  int drawnPixels() const { return pixelsOtherThan(s.ImageSurface, colours::Black); }

  // A release over the picture at the n-th processing of events; later processings click
  // again (as a loop that does not stop would see).
  void clickAtProcessEvents(int n) {
    host.onProcessEvents = [this, n] {
      if (host.processEventsCalls >= n && s.state.JobActive) s.state.StopRequested = 1;
    };
  }

  // Display with item `item` of "Bumps and Grinds".
  void display(int item) {
    s.controls.setIndex(bumps::kGroup, item);
    runHandler(s, "FOKClick");
  }

  TestHost host;
  Session s{host, registryOf<registerBumpsPage>()};
};

}  // namespace vorlane::testing
