#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/Raster.h"
#include "core/Session.h"
#include "mathwindow/IteratedFunDispatch.h"
#include "mathwindow/MathWindow.h"
#include "support/PictureSession.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

// The 16-colour set of the scene tests: sixteen colours no scene paints on its own.
inline constexpr std::array<Colour, 16> kSceneColours16{
    0x000010, 0x0000A0, 0x00A000, 0x00A0A0, 0xA00000, 0xA000A0, 0xA05000, 0xA0A0A0,
    0x505050, 0x5050F0, 0x50F050, 0x50F0F0, 0xF05050, 0xF050F0, 0xF0F050, 0xF0F0F0};

// A session over the Math Graphics window with a 640 x 480 picture, a background no scene
// paints, the colour set above and a fixed start of the random generator. Items of the
// Iterated Fun page run through its Display button.
class SceneTest : public ::testing::Test {
 protected:
  static constexpr Colour kBackground = 0x402010;

  SceneTest() {
    usePicture(s, 640, 480, kBackground);
    for (int i = 0; i < 16; ++i) s.state.Colors16.setEntry(i, kSceneColours16[i]);
    s.random.seed = 4321;
  }

  // Runs one item of one of the page's groups, the others cleared.
  void runItem(const char* group, int item) {
    for (const char* g : iterated_fun::kGroups)
      s.controls.setIndex(g, std::string_view(g) == group ? item : -1);
    MGIFOKClick(s);
  }
  void runVista(int item) { runItem(iterated_fun::kVistasGroup, item); }
  void runCircles(int item) { runItem(iterated_fun::kCirclesGroup, item); }

  int count(Colour c) const { return countPixels(s.ImageSurface, c); }
  void clickAtProcessEvents(int n) { testing::clickAtProcessEvents(host, s, n); }

  TestHost host;
  Session s{host, registryOf<registerMathWindow>()};
};

}  // namespace vorlane::testing
