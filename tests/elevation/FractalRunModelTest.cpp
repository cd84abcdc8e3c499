// The elevation model a Mandelbrot run writes with "Make 3D Elevations", loaded and drawn by
// the 3D window.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Dispatch.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationModule.h"
#include "elevation/ModelLoading.h"
#include "fractals/FractalCommands.h"
#include "fractals/FractalPages.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

TEST(FractalRunModel, MandelbrotGridLoadsAsAFractalModel) {
  testing::TempFolder folder;
  testing::TestHost host;
  Session s{host, testing::registryOf<registerFractalWindowPages, registerFractalCommands,
                                      registerElevation>()};
  s.state.ImageWidth = 40;
  s.state.ImageHeight = 30;
  s.controls.setIndex("FMSetRG", 0);
  // The 3D option is clicked before the run so that the run writes its counts to F_MANSET000.BIN,
  // 4 bytes for each of 40 x 30 pixels, 4800 bytes in all.
  runHandler(s, "MandelbrotSets3DClick");
  runHandler(s, "MandelbrotSetsClick");
  ASSERT_EQ(std::filesystem::file_size("F_MANSET000.BIN"), 4u * 40 * 30);
  // With the grid released, the heights checked below can only come from loading the file.
  ASSERT_EQ(elevationModel(s).gridWidth, 0) << "the run releases its grid";

  // The load must give type 99 and interval 9, the same as for a 64-iteration Mandelbrot model
  // loaded from its record.
  ASSERT_TRUE(LoadElevationModel(s, "F_MANSET000.BIN"));
  const ElevationModel& m = elevationModel(s);
  EXPECT_EQ(m.ElevationModelType, 99);
  EXPECT_EQ(m.ElevationWidth, 40);
  EXPECT_EQ(m.ElevationHeight, 30);
  EXPECT_EQ(m.ContourInterval, 9);
  EXPECT_EQ(m.at(0, 0), 3) << "the corner (-1.6, 1.2) escapes in the third round";
  EXPECT_EQ(m.at(13, 15), 64) << "(-0.53, -0.04) is in the set";
  host.messages.clear();
  s.controls.setIndex("XYZDEMRG", 0);
  // View 0 of the loaded model must draw without any message.
  runHandler(s, "EleRunClick");
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace vorlane
