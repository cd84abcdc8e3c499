#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colours/ColourCommands.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "drawing/DrawingCommands.h"
#include "elevation/ElevationModule.h"
#include "ifs/IteratedFunctionSystems.h"
#include "mainwindow/MainWindowCommands.h"
#include "support/PictureSession.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"
#include "turtle/TurtlesPage.h"
#include "vista/VistaComposer.h"
#include "vista/VistaState.h"

namespace vorlane::testing {

// A session over the vista composer and the pages whose files it replays, in a folder of its
// own, with a picture cleared to a background no drawing of the tests uses.
class VistaTest : public ::testing::Test {
 protected:
  static constexpr Colour kBackground = 0x402010;

  VistaTest() { usePicture(640, 480); }

  void usePicture(int width, int height) { testing::usePicture(s, width, height, kBackground); }
  void clearPicture() { s.ImageSurface.fill(kBackground); }

  int count(Colour c) const { return countPixels(s.ImageSurface, c); }
  int drawnPixels() const { return pixelsOtherThan(s.ImageSurface, kBackground); }

  void setList(std::vector<std::string> lines) {
    s.controls.setLines(diy::kList, std::move(lines));
  }
  const std::vector<std::string>& list() const { return s.controls.lines(diy::kList); }
  void setUp() { vistaState(s).VistaSetUp = 1; }

  void clickAtProcessEvents(int n) { testing::clickAtProcessEvents(host, s, n); }

  TempFolder folder;
  TestHost host;
  Session s{
      host,
      registryOf<registerMainWindow, registerColourCommands, registerDrawing, registerTurtlesPage,
                 registerIteratedFunctionSystems, registerElevation, registerVistaComposer>()};
};

// A block of `type` with the field lines given.
inline std::vector<std::string> block(const std::string& type,
                                      const std::vector<std::string>& fields) {
  std::vector<std::string> lines{type};
  lines.insert(lines.end(), fields.begin(), fields.end());
  return lines;
}

inline std::vector<std::string> listOf(const std::vector<std::vector<std::string>>& blocks) {
  std::vector<std::string> lines{"Vista List"};
  for (const auto& b : blocks) lines.insert(lines.end(), b.begin(), b.end());
  return lines;
}

}  // namespace vorlane::testing
