// Pictures computed on worker threads are those of the sequential run, byte for byte.
#include <gtest/gtest.h>

#include "elevation/ElevationModel.h"

#include <string>

#include "fractals/FractalTestSupport.h"

namespace vorlane {
namespace {

using testing::FractalFixture;

struct Case {
  const char* handler;
  const char* page;
  int mode;
  int scheme;
  const char* iterations;
};

Raster render(const Case& c, int threads, bool elevations, std::vector<std::int32_t>* grid) {
  FractalFixture f(64, 48, threads);
  f.s.state.ImageFileName = "F_SOMEP_000.BMP";  // a loaded picture for the point generators
  f.s.state.FVP = -0.12L;
  f.s.state.FHQ = 0.74L;
  f.mode(c.page, c.mode);
  f.scheme(c.page, c.scheme);
  f.set(std::string(c.page) + "Edit", c.iterations);
  if (elevations) f.run("MandelbrotSets3DClick");
  f.s.state.FractalBack = c.scheme == 1;
  f.host.keyAtColumn = grid != nullptr ? 40 : -1;  // keep the grid: a stopped run leaves it
  f.run(c.handler);
  if (grid != nullptr) *grid = elevationModel(f.s).ElevationGrid;
  return f.s.ImageSurface;
}

TEST(ThreadedRun, SameBytesWithOneAndTwoThreads) {
  const Case cases[] = {
      {"MandelbrotSetsClick", "FM", 0, 0, "200"}, {"MandelbrotSetsClick", "FM", 0, 3, "64"},
      {"JuliaPointsClick", "FM", 4, 0, "100"},    {"JuliaPointsClick", "FM", 4, 4, "100"},
      {"DragonSetsClick", "FD", 0, 1, "80"},      {"DragonPointsClick", "FD", 4, 2, "80"},
      {"SanMarcosDragonClick", "FD", 2, 0, "64"}, {"PhoenixSetsClick", "FP", 0, 3, "120"},
      {"PhoenixPointsClick", "FP", 4, 0, "120"},  {"LobsterSetsClick", "FB", 0, 0, "64"},
      {"NewtonSetsClick", "FB", 0, 1, "64"},
  };
  for (const Case& c : cases) {
    const Raster one = render(c, 1, false, nullptr);
    const Raster two = render(c, 2, false, nullptr);
    const Raster three = render(c, 3, false, nullptr);
    EXPECT_TRUE(samePixels(one, two)) << c.handler << " scheme " << c.scheme;
    EXPECT_TRUE(samePixels(one, three)) << c.handler << " scheme " << c.scheme;
  }
}

TEST(ThreadedRun, ElevationsOfAStoppedRunHoldOnlyTheColumnsBeforeTheStop) {
  const Case c{"MandelbrotSetsClick", "FM", 0, 0, "100"};
  std::vector<std::int32_t> one, two;
  render(c, 1, true, &one);
  render(c, 2, true, &two);
  ASSERT_EQ(one.size(), 64u * 48);
  EXPECT_EQ(one, two);
  EXPECT_EQ(one[41 * 48], 0);  // column 41 was never computed
  EXPECT_NE(one[40 * 48], 0);
}

}  // namespace
}  // namespace vorlane

namespace vorlane {
namespace {

// The program ending in the middle of a run unwinds through the column loop: the workers
// stop and join, and the next run works.
TEST(ThreadedRun, ProgramEndingDuringARunStopsTheWorkers) {
  testing::FractalFixture f(64, 48, 2);
  f.mode("FM", 0);
  f.set("FMEdit", "500");
  f.host.onProcessEvents = [&] {
    if (f.host.processEventsCalls == 6) throw RunAborted{};
  };
  f.run("MandelbrotSetsClick");
  EXPECT_FALSE(f.exists("F_MANSET000.BMP"));
  f.host.onProcessEvents = nullptr;
  f.run("MandelbrotSetsClick");
  EXPECT_TRUE(f.exists("F_MANSET000.RCD"));
}

}  // namespace
}  // namespace vorlane
