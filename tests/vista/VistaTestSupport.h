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

  void usePicture(int width, int height) {
    s.state.ImageWidth = width;
    s.state.ImageHeight = height;
    s.state.BackgroundColor = kBackground;
    s.ImageSurface.setSize(width, height);
    clearPicture();
  }
  void clearPicture() { s.ImageSurface.fill(kBackground); }

  int count(Colour c) const {
    int n = 0;
    const Raster& p = s.ImageSurface;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) n += p.at(x, y) == c;
    return n;
  }
  int drawnPixels() const {
    return s.ImageSurface.width() * s.ImageSurface.height() - count(kBackground);
  }

  void setList(std::vector<std::string> lines) {
    s.controls.setLines(diy::kList, std::move(lines));
  }
  const std::vector<std::string>& list() const { return s.controls.lines(diy::kList); }
  void setUp() { vistaState(s).VistaSetUp = 1; }

  // A stop asked by a click on the picture at the n-th processing of events.
  void clickAtProcessEvents(int n) {
    host.onProcessEvents = [this, n] {
      if (host.processEventsCalls == n && s.state.JobActive) s.state.StopRequested = 1;
    };
  }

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
