// The largest values the windows accept for the numbers that set how much work a run does: each
// run either ends on its own in bounded work, ends at a click on the picture (or a key in the
// Fractals window), or is refused with a message. The table of docs/reliability.md names these
// tests beside the older ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "chaos/AttractorsDispatch.h"
#include "chaos/PopulationDispatch.h"
#include "chaos/RandomDispatch.h"
#include "core/Dispatch.h"
#include "core/JpegFile.h"
#include "core/PictureLimits.h"
#include "core/Session.h"
#include "curves/CurvesDispatch.h"
#include "elevation/BumpsState.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationViews.h"
#include "elevation/Mountains.h"
#include "elevation/Xyz3DPages.h"
#include "fractals/FractalTestSupport.h"
#include "mathwindow/IteratedFunDispatch.h"
#include "program/ProgramRegistry.h"
#include "support/TestHost.h"
#include "turtle/TurtleControls.h"

namespace vorlane {
namespace {

constexpr const char* kLargestInt = "2147483647";

// A person who clicks the picture whenever the run lets events be processed, from the
// `clickAt`-th time on (-1: never), and who answers every wait for a click at once.
class ClickingHost : public testing::TestHost {
 public:
  Session* session = nullptr;
  int clickAt = 3;

  void processEvents() override {
    TestHost::processEvents();
    if (clickAt >= 0 && processEventsCalls >= clickAt) session->state.StopRequested = 1;
  }
  void stopPoint(StopPoint p) override {
    if (p == StopPoint::Wait) session->state.StopRequested = 1;
  }
};

struct LongRun {
  const char* what;
  std::vector<std::pair<const char*, const char*>> texts;  // edits and their text
  std::vector<std::pair<const char*, int>> choices;        // radio groups and their item
  const char* handler;
};

// A session of the whole program over a picture of the default size.
class WindowRun : public ::testing::Test {
 protected:
  WindowRun() {
    host.session = &s;
    s.state.ImageWidth = 640;
    s.state.ImageHeight = 480;
    s.ImageSurface.setSize(640, 480);
    s.BackupBitmap.setSize(640, 480);
  }

  testing::TempFolder folder;
  ClickingHost host;
  Session s{host, programRegistry()};

  void run(const LongRun& r) {
    for (const auto& [edit, text] : r.texts) s.controls.setText(edit, text);
    for (const auto& [group, item] : r.choices) s.controls.setIndex(group, item);
    runHandler(s, r.handler);
  }
};

class PathologicalRun : public WindowRun, public ::testing::WithParamInterface<LongRun> {};

void PrintTo(const LongRun& r, std::ostream* os) {
  *os << r.what;
}

// Two thousand million points, views, levels or steps: the run ends within a few processings
// of events after the click, with nothing to report.
TEST_P(PathologicalRun, EndsAtAClickOnThePicture) {
  run(GetParam());
  EXPECT_GE(host.processEventsCalls, host.clickAt);
  EXPECT_LE(host.processEventsCalls, host.clickAt + 4);
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(
    LongestRuns, PathologicalRun,
    ::testing::Values(
        LongRun{
            "2D fern", {{"IterationEdit", kLargestInt}, {"AlphaEdit", "0"}}, {}, "MGFernOKClick"},
        LongRun{"3D fern", {{"IterationEdit", kLargestInt}}, {}, "MGFernOKClick"},
        LongRun{"2D dragon",
                {{"IterationEdit", kLargestInt}, {"AlphaEdit", "0"}},
                {},
                "MGDragon3DOKClick"},
        LongRun{"3D dragon", {{"IterationEdit", kLargestInt}}, {}, "MGDragon3DOKClick"},
        LongRun{"tree", {{"TreeRLEdit", kLargestInt}}, {}, "MGTreeOKClick"},
        LongRun{"Sky 2D", {{"SkyIterations", kLargestInt}}, {}, "SkyShowClick"},
        LongRun{"Numb 3D", {{"NumbIterations", kLargestInt}}, {}, "NFRunClick"},
        LongRun{"Kaneko",
                {{attractors::kKanekoEdits[3], kLargestInt},
                 {attractors::kKanekoEdits[4], kLargestInt}},
                {{attractors::kStrangerGroup, 0}},
                "MGAOKClick"},
        LongRun{"Kaneko.2",
                {{attractors::kKaneko2Edits[3], kLargestInt},
                 {attractors::kKaneko2Edits[4], kLargestInt}},
                {{attractors::kStrangerGroup, 1}},
                "MGAOKClick"},
        LongRun{"cellar walk", {}, {{randompage::kMotionGroup, 4}}, "MGBMOKBtnClick"},
        LongRun{"aggregation",
                {{bumps::kIEdit, kLargestInt}},
                {{bumps::kGroup, bumps::kAggregation}},
                "FOKClick"},
        LongRun{
            "Von Koch 50 at level 8",
            {},
            {{curves::kPeanoGroup, -1}, {curves::kVonKochGroup, 7}, {curves::kIterationsGroup, 8}},
            "MGCOKClick"},
        LongRun{"turtle at level 180", {}, {{turtle::kLevelGroup, 24}}, "TurtleOKClick"}));

// Numbers that size nothing: the run's work is set by the picture, and it ends by itself.
TEST_F(WindowRun, NumbersThatSizeNothingEndByThemselves) {
  host.clickAt = -1;
  const LongRun runs[] = {
      {"population rate step",
       {{population::kStepEdit, "1e-4000"}},
       {{population::kEquationGroup, 2}},
       "MGPOKClick"},
      {"Feigenbaum rate step",
       {{population::kStepEdit, "1e-4000"}},
       {{population::kEquationGroup, 6}},
       "MGPOKClick"},
      {"Brownian time",
       {{randompage::kTimeEdit, kLargestInt}},
       {{randompage::kMotionGroup, 2}},
       "MGBMOKBtnClick"},
      {"Sierpinski level",
       {{iterated_fun::kSierpinskiEdit, kLargestInt}},
       {{iterated_fun::kFunctionsGroup, 10}},
       "MGIFOKClick"},
      {"shadow plot angle and magnification",
       {{bumps::kGEdit, kLargestInt}, {bumps::kHEdit, kLargestInt}, {bumps::kIEdit, kLargestInt}},
       {{bumps::kGroup, bumps::kSinShadowEdits}},
       "FOKClick"},
  };
  for (const LongRun& r : runs) {
    SCOPED_TRACE(r.what);
    host.messages.clear();
    run(r);
    EXPECT_EQ(s.state.StopRequested, 0);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
  }
}

// The largest picture of the Image Size menu, with every grid and view the program makes of it.
class LargestPicture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 4096, kHeight = 3072;

  LargestPicture() {
    host.session = &s;
    host.clickAt = -1;
    s.state.ImageWidth = kWidth;
    s.state.ImageHeight = kHeight;
    s.ImageSurface.setSize(kWidth, kHeight);
    s.BackupBitmap.setSize(kWidth, kHeight);
  }

  testing::TempFolder folder;
  ClickingHost host;
  Session s{host, programRegistry()};
};

// The tallest mountain: 480 rows of heights, each a sum of sixteen sines, across the widest
// picture; the grid is the picture's.
TEST_F(LargestPicture, TheTallestMountainHoldsAGridOfThePicture) {
  ASSERT_TRUE(MountainGeneration(s, 2, 1.8L, 1.2L));
  const ElevationModel& m = elevationModel(s);
  EXPECT_EQ(m.gridWidth, kWidth);
  EXPECT_EQ(m.gridHeight, kHeight);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LargestPicture, EveryElevationViewDrawsTheWholeGrid) {
  ElevationModel& m = elevationModel(s);
  ASSERT_TRUE(m.resizeGrid(kWidth, kHeight));
  for (int i = 0; i < kWidth; ++i)
    for (int j = 0; j < kHeight; ++j) m.at(i, j) = (i * 7 + j * 3) % 1000;
  m.ElevationWidth = kWidth;
  m.ElevationHeight = kHeight;
  m.ElevationMax = 999;
  m.ElevationMin = 0;
  m.ElevationModelType = 0;
  s.controls.setText(dem::kMaximum, "999");
  s.controls.setText(dem::kMinimum, "0");
  s.controls.setText(dem::kInterval, "1");
  for (ElevationView view :
       {ElevationView::Tints, ElevationView::Contours, ElevationView::Wireframe}) {
    SCOPED_TRACE(static_cast<int>(view));
    s.ImageSurface.fill(0x123456);
    s.controls.setIndex(dem::kView, static_cast<int>(view));
    runHandler(s, "EleRunClick");
    EXPECT_NE(s.ImageSurface.at(kWidth - 2, kHeight - 2), 0x123456u);
  }
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
}

TEST(LargestPictureRun, AnEscapeTimeRunWritesItsWholeElevationGrid) {
  testing::FractalFixture f(4096, 3072);
  f.mode("FM", 0);
  f.run("MandelbrotSets3DClick");
  f.set("FMEdit", "2");
  f.run("MandelbrotSetsClick");
  EXPECT_TRUE(f.host.messages.empty()) << f.host.messages.front().text;
  EXPECT_EQ(f.sizeOf("F_MANSET000.BIN"), 4096u * 3072u * 4u);
}

// 2147483647 iterations a pixel: orbits that settle end when they repeat exactly, so a view
// inside the set still finishes; a key stops the run at a column all the same.
TEST(EscapeTimeIterations, TheLargestCountFinishesInsideTheSetAndStopsAtAKey) {
  for (const int keyAt : {-1, 3}) {
    SCOPED_TRACE(keyAt);
    testing::FractalFixture f(16, 12, 2);
    f.mode("FM", 1);
    f.set("FMFXMinEdit", "-0.3");
    f.set("FMFXMaxEdit", "-0.1");
    f.set("FMFYMinEdit", "-0.1");
    f.set("FMFYMaxEdit", "0.1");
    f.set("FMEdit", kLargestInt);
    f.host.keyAtColumn = keyAt;
    f.run("MandelbrotSetsClick");
    EXPECT_TRUE(f.host.messages.empty()) << f.host.messages.front().text;
    EXPECT_EQ(f.exists("F_MANSET000.TMP"), keyAt >= 0);
    EXPECT_EQ(f.exists("F_MANSET000.RCD"), keyAt < 0);
    if (keyAt >= 0) {
      EXPECT_EQ(f.s.state.FractalResumeColumn, keyAt + 1);  // the key is seen as the next starts
    }
  }
}

// A JPEG file whose header asks for more pixels than the largest picture is refused before a
// single row is decoded.
TEST(HugePictureFiles, AJpegHeaderBeyondTheLargestPictureIsRefused) {
  testing::TempFolder folder;
  Raster small(16, 8);
  ASSERT_TRUE(writeJpeg("small.jpg", small).ok);
  std::string bytes;
  {
    std::ifstream in("small.jpg", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The baseline frame header: FF C0, length, precision, then height and width.
  const std::size_t frame = bytes.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  for (const std::size_t at : {frame + 5, frame + 7}) {
    bytes[at] = static_cast<char>(0xEA);  // 60000
    bytes[at + 1] = static_cast<char>(0x60);
  }
  std::ofstream("huge.jpg", std::ios::binary) << bytes;
  Raster picture(4, 4);
  const JpegReadResult read = readJpeg("huge.jpg", picture);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, "picture too large");
  EXPECT_EQ(picture.width(), 4);
}

}  // namespace
}  // namespace vorlane
