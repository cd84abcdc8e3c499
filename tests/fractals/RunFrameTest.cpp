// The run frame as a person sees it: files, messages, progress, log, stop and completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/BmpFile.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "elevation/ElevationModel.h"
#include "fractals/FractalRecord.h"
#include "fractals/FractalState.h"
#include "fractals/FractalTestSupport.h"
#include "fractals/MandelbrotJulia.h"

namespace vorlane {
namespace {

using testing::FractalFixture;
using testing::kBackground;

// Reports whether any line of the Memo1 control equals `line` exactly; a partial match does not
// count.
bool memoHas(const Session& s, const std::string& line) {
  const auto& lines = s.controls.lines("Memo1");
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Counts the exact copies of `line` in Memo1, so a test can tell whether a log was written once or
// twice.
int memoCount(const Session& s, const std::string& line) {
  const auto& lines = s.controls.lines("Memo1");
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// A BMP that fails to read is recorded as a non-fatal failure naming the file, and the test goes
// on with the Raster as the reader left it.
Raster readPicture(const std::string& file) {
  Raster r;
  EXPECT_TRUE(readBmp(file, r).ok) << file;
  return r;
}

// True only when every row of column `c` holds the fixture's background colour, which is how
// columns that were never computed show.
bool columnIsBackground(const Raster& r, int c) {
  for (int y = 0; y < r.height(); ++y)
    if (r.at(c, y) != kBackground) return false;
  return true;
}

// Compares columns `from` up to `to` (exclusive), or up to a's width when `to` is negative; `b`
// must have at least those columns and a's height.
bool sameColumns(const Raster& a, const Raster& b, int from, int to = -1) {
  for (int c = from; c < (to < 0 ? a.width() : to); ++c)
    for (int y = 0; y < a.height(); ++y)
      if (a.at(c, y) != b.at(c, y)) return false;
  return true;
}

// In mode 0 the window edits are neither read nor validated, so "9" and "oops" raise no message,
// but the iteration edit is still taken. The default window is written back into the edits.
TEST(MandelbrotRun, GenerateBaseIgnoresTheEditsSavesWithRecordAndWritesBack) {
  FractalFixture f;
  f.mode("FM", 0);
  f.set("FMFXMaxEdit", "9");
  f.set("FMFYMinEdit", "oops");
  f.set("FMEdit", "40");
  f.run("MandelbrotSetsClick");
  const ProgramState& st = f.s.state;
  EXPECT_EQ(st.FXMax, 1.6L);
  EXPECT_EQ(st.FXMin, -1.6L);
  EXPECT_EQ(st.FYMax, 1.2L);
  EXPECT_EQ(st.FYMin, -1.2L);
  EXPECT_EQ(st.Iterations, 40);
  EXPECT_TRUE(f.host.messages.empty());
  EXPECT_EQ(f.s.controls.text("FMFXMaxEdit"), formatCoordinate(1.6L));
  EXPECT_EQ(f.s.controls.text("FMFYMinEdit"), formatCoordinate(-1.2L));
  EXPECT_EQ(f.sizeOf("F_MANSET000.RCD"), 150u);
  const Raster saved = readPicture("F_MANSET000.BMP");
  EXPECT_TRUE(samePixels(saved, f.s.ImageSurface));
  EXPECT_TRUE(samePixels(saved, f.s.BackupBitmap));  // FinishRender ran
  // The record's own log and the run's closing log, both after the write.
  EXPECT_EQ(memoCount(f.s, "File Write Caller"), 2);
  EXPECT_EQ(st.FractalCaller, 66);
  // Progress per column, then hidden.
  std::vector<int> expected{0};
  // One progress value per column, from progressPercent of the column index and 32, between the
  // opening 0 and the closing -1 that hides the bar.
  for (int c = 0; c < 32; ++c) expected.push_back(progressPercent(c, 32));
  expected.push_back(-1);
  EXPECT_EQ(f.host.progress, expected);
}

TEST(MandelbrotRun, PixelsFollowTheIncrementalCoordinates) {
  FractalFixture f;
  f.mode("FM", 0);
  f.run("MandelbrotSetsClick");
  // The steps span the window with the end columns on its edges, e.g. dx = 3.2/31, so column 31
  // lands on 1.6. x and y are advanced by repeated addition so that they round the same way as the
  // run's coordinates; a multiplied coordinate could differ in the last bit and change a count.
  const long double dx = (1.6L - -1.6L) / 31, dy = (1.2L - -1.2L) / 23;
  long double x = -1.6L + dx * 0;
  for (int c = 0; c < 32; ++c, x = x + dx) {
    long double y = 1.2L;
    for (int r = 0; r < 24; ++r, y = y - dy) {
      const int n = mandelbrotOrbit(x, y, 64).n;
      // The colour is the count modulo 16 in a 16-entry palette, e.g. a count of 64 uses entry 0.
      ASSERT_EQ(f.s.ImageSurface.at(c, r), testing::entry16(n % 16)) << c << "," << r;
    }
  }
}

// Mode 1 reads the edits. Reversed edges are swapped, and "1.5x" reports item 4 yet keeps its
// parsed 1.5, which is then swapped with -1.
TEST(MandelbrotRun, InputCoordinatesExchangeReversedEdgesReportBadNumbersAndNameUniquely) {
  FractalFixture f;
  // Occupies the 000 name, so the run must number its picture 001.
  std::ofstream("F_MANSET000.BMP") << "taken";
  f.mode("FM", 1);
  f.set("FMFXMaxEdit", "-2");
  f.set("FMFXMinEdit", "1");
  f.set("FMFYMaxEdit", "-1");
  f.set("FMFYMinEdit", "1.5x");
  f.set("FMEdit", "20");
  f.run("MandelbrotSetsClick");
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].text, "Error in number at item 4.");
  const ProgramState& st = f.s.state;
  EXPECT_EQ(st.FXMax, 1);
  EXPECT_EQ(st.FXMin, -2);
  EXPECT_EQ(st.FYMax, 1.5L);  // the converted part of "1.5x", exchanged with -1
  EXPECT_EQ(st.FYMin, -1);
  EXPECT_EQ(f.s.controls.text("FMFXMaxEdit"), formatCoordinate(1));
  EXPECT_EQ(f.s.controls.text("FMFXMinEdit"), formatCoordinate(-2));
  EXPECT_EQ(std::filesystem::path(st.ImageFileName).filename(), "F_MANSET001.BMP");
  EXPECT_TRUE(f.exists("F_MANSET001.RCD"));
}

// Modes 2 and 3 without a loaded picture only warn, and the run still goes ahead under a zero
// name. Mode 4 gives its own message with another caption.
TEST(MandelbrotRun, MessagesOfTheModesThatNeedAPictureAndTheFifthItem) {
  FractalFixture f;
  f.mode("FM", 2);
  f.run("MandelbrotSetsClick");
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].text,
            "Mandelbrot set Expansion requires loading\r\na Mandelbrot set to select an area from");
  EXPECT_EQ(f.host.messages[0].caption, "Reallly BAD Error");
  EXPECT_TRUE(f.exists("F_000000000.BMP"));  // the run still takes place
  f.mode("FM", 3);
  f.run("MandelbrotSetsClick");
  EXPECT_EQ(
      f.host.messages.back().text,
      "Mandelbrot set Completion requires loading\r\na Mandelbrot set to complete an area of");
  f.mode("FM", 4);
  f.run("MandelbrotSetsClick");
  EXPECT_EQ(f.host.messages.back().text, "I am not Julia");
  EXPECT_EQ(f.host.messages.back().caption, "Pat is not here");
}

// The first click turns elevations on. The BIN holds 4 bytes per pixel, and after saving, the grid
// is emptied while its width and maximum stay.
TEST(MandelbrotRun, ElevationsWriteABinBesideTheRecordAndReleaseTheGrid) {
  FractalFixture f;
  f.mode("FM", 0);
  f.set("FMEdit", "30");
  f.run("MandelbrotSets3DClick");
  EXPECT_TRUE(f.s.controls.checked("MandelbrotSets3D"));
  EXPECT_TRUE(f.s.controls.checked("Mandel3DPanel"));
  f.run("MandelbrotSetsClick");
  ASSERT_EQ(f.sizeOf("F_MANSET000.BIN"), 4u * 32 * 24);
  EXPECT_EQ(f.host.hintPanel.back(), "Saving Mandelbrot 3D to disk");
  EXPECT_TRUE(elevationModel(f.s).ElevationGrid.empty());
  EXPECT_EQ(elevationModel(f.s).ElevationWidth, 32);
  EXPECT_EQ(elevationModel(f.s).ElevationMax, 30);
  // Column by column, little-endian counts.
  std::ifstream in("F_MANSET000.BIN", std::ios::binary);
  std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
  const long double dx = 3.2L / 31, dy = 2.4L / 23;
  long double x = -1.6L;
  for (int c = 0; c < 32; ++c, x = x + dx) {
    long double y = 1.2L;
    for (int r = 0; r < 24; ++r, y = y - dy) {
      // Column-major layout: c = 1, r = 2 gives (24 + 2) * 4 = byte 104.
      const std::size_t at = (static_cast<std::size_t>(c) * 24 + r) * 4;
      const int stored = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
      ASSERT_EQ(stored, mandelbrotOrbit(x, y, 30).n);
    }
  }
  // The record describes the grid.
  std::string problem;
  std::ifstream rec("F_MANSET000.RCD", std::ios::binary);
  std::vector<unsigned char> record(std::istreambuf_iterator<char>(rec), {});
  // The record must decode and carry the grid's width, height and maximum count.
  const auto values = decodeFractalRecord(record, 32, problem);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->ElevationWidth, 32);
  EXPECT_EQ(values->ElevationHeight, 24);
  EXPECT_EQ(values->ElevationMax, 30);
  // Completing a stopped picture never writes a grid.
  std::filesystem::remove("F_MANSET000.BIN");
  // Mode 3 completes a picture; the removed BIN must not come back.
  f.mode("FM", 3);
  f.run("MandelbrotSetsClick");
  EXPECT_FALSE(f.exists("F_MANSET000.BIN"));
}

// Toggles in order: Julia on, Mandelbrot on, Julia off. That leaves the panel unchecked although
// the Mandelbrot flag is on. Two more Mandelbrot clicks turn it off and on, and the panel is
// checked again.
TEST(ElevationToggles, FlipTheFlagsTheirButtonsAndThePanel) {
  FractalFixture f;
  f.run("JuliaPoints3DClick");
  EXPECT_TRUE(fractalState(f.s).JuliaElevationOn);
  EXPECT_TRUE(f.s.controls.checked("JuliaPoints3D"));
  EXPECT_TRUE(f.s.controls.checked("Mandel3DPanel"));
  f.run("MandelbrotSets3DClick");
  f.run("JuliaPoints3DClick");
  EXPECT_FALSE(f.s.controls.checked("JuliaPoints3D"));
  EXPECT_FALSE(f.s.controls.checked("Mandel3DPanel"));  // the Julia toggle looks at itself only
  f.run("MandelbrotSets3DClick");
  f.run("MandelbrotSets3DClick");
  EXPECT_TRUE(fractalState(f.s).MandelElevationOn);
  EXPECT_TRUE(f.s.controls.checked("Mandel3DPanel"));
}

// In mode 0 the Julia button builds the Mandelbrot picture but saves it under a Julia point name,
// and clears its request.
TEST(JuliaRun, GenerateBaseMakesAMandelbrotPictureNamedAsAPointPicture) {
  FractalFixture f;
  f.mode("FM", 0);
  f.run("MandelbrotSetsClick");
  const Raster mandelbrot = f.s.ImageSurface;
  f.run("JuliaPointsClick");
  EXPECT_EQ(f.s.state.ImageFileName, "F_JULP__000.BMP");
  EXPECT_TRUE(samePixels(readPicture("F_JULP__000.BMP"), mandelbrot));
  EXPECT_EQ(fractalState(f.s).JuliaBaseRequest, 0);
  // The request is spent: the next Mandelbrot run names its own picture.
  f.mode("FM", 1);
  f.run("MandelbrotSetsClick");
  EXPECT_EQ(std::filesystem::path(f.s.state.ImageFileName).filename(), "F_MANSET001.BMP");
}

// Outside mode 0 without a picture: only the message, no progress, and FractalPointPick untouched.
// Once a picture name is set, the run proceeds and clears the pick.
TEST(JuliaRun, NeedsALoadedPictureOutsideGenerateBase) {
  FractalFixture f;
  f.mode("FM", 4);
  f.s.state.FractalPointPick = 1;
  f.run("JuliaPointsClick");
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(
      f.host.messages[0].text,
      "Julia Base point Generation requires loading\r\na Mandelbrot set to select a point from");
  EXPECT_TRUE(f.host.progress.empty());  // no run
  EXPECT_EQ(f.s.state.FractalPointPick, 1);
  f.s.state.ImageFileName = "F_JULP__000.BMP";
  f.run("JuliaPointsClick");
  EXPECT_EQ(f.s.state.FractalPointPick, 0);
  EXPECT_EQ(f.s.state.FractalCaller, 66);
  EXPECT_TRUE(f.exists("F_JULP__000.RCD"));
}

// The key noticed at column 10 stops the run before column 11. The stop leaves a TMP instead of an
// RCD, a picture whose columns 11 to 31 are background, no FinishRender, only the record's own
// log, and a hidden progress bar.
TEST(StopByKey, StopRecordsTheResumeColumnAndCompletionFinishesThePicture) {
  FractalFixture full;
  full.mode("FM", 0);
  full.run("MandelbrotSetsClick");

  FractalFixture f;
  f.mode("FM", 0);
  f.host.keyAtColumn = 10;  // seen when column 11 starts
  const Raster before = f.s.BackupBitmap;
  f.run("MandelbrotSetsClick");
  EXPECT_EQ(f.s.state.FractalResumeColumn, 11);
  long double x = -1.6L + (3.2L / 31) * 0;
  // Eleven additions of dx, the way the run advances x, give the stored stop coordinate.
  for (int c = 0; c < 11; ++c) x = x + 3.2L / 31;
  EXPECT_EQ(f.s.state.FVP, x);  // the real coordinate of the stop column
  EXPECT_TRUE(f.exists("F_MANSET000.TMP"));
  EXPECT_FALSE(f.exists("F_MANSET000.RCD"));
  const Raster stopped = readPicture("F_MANSET000.BMP");
  EXPECT_TRUE(sameColumns(stopped, full.s.ImageSurface, 0, 11));
  for (int c = 11; c < 32; ++c) EXPECT_TRUE(columnIsBackground(stopped, c));
  EXPECT_TRUE(samePixels(f.s.BackupBitmap, before));  // no FinishRender
  EXPECT_EQ(memoCount(f.s, "File Write Caller"), 1);  // no closing log
  EXPECT_EQ(f.host.progress.back(), -1);

  // Complete: read the stop record (it goes), then "Complete a Stop File".
  f.host.keyAtColumn = -1;
  // Reading the stop record removes the TMP, and mode 3 then finishes the columns into the same
  // picture as an uninterrupted run.
  ASSERT_TRUE(ReadFractalRecord(f.s));
  EXPECT_FALSE(f.exists("F_MANSET000.TMP"));
  f.mode("FM", 3);
  f.run("MandelbrotSetsClick");
  EXPECT_TRUE(samePixels(readPicture("F_MANSET000.BMP"), full.s.ImageSurface));
  EXPECT_TRUE(f.exists("F_MANSET000.RCD"));
}

// A stop that comes before any column is computed leaves resume column 0, and its completion must
// then redo every column.
TEST(StopByKey, StopBeforeColumnZeroAndItsCompletionRecomputeEverything) {
  FractalFixture full;
  full.mode("FM", 2);
  full.s.state.ImageFileName = "F_MANSET004.BMP";
  full.run("MandelbrotSetsClick");

  FractalFixture f;
  f.mode("FM", 2);
  f.s.state.ImageFileName = "F_MANSET004.BMP";
  // "64?" is a bad number, so a report is shown. keyOnMessage delivers the key during that report,
  // before column 0.
  f.set("FMEdit", "64?");  // a key pressed while the report is shown
  f.host.keyOnMessage = true;
  f.run("MandelbrotSetsClick");
  EXPECT_EQ(f.s.state.FractalResumeColumn, 0);
  EXPECT_TRUE(f.exists("F_MANSET004.TMP"));
  f.host.keyOnMessage = false;
  ASSERT_TRUE(ReadFractalRecord(f.s));
  f.mode("FM", 3);
  f.run("MandelbrotSetsClick");
  EXPECT_TRUE(samePixels(readPicture("F_MANSET004.BMP"), full.s.ImageSurface));
}

// A key seen at the last column has nothing left to stop: the run ends without a BMP or TMP, sets
// caller 10, logs the caller and selection, shows the file name and copies the image to
// BackupBitmap.
TEST(StopByKey, KeyInTheLastColumnCompletesWithoutSavingAndRefreshesThePage) {
  FractalFixture f;
  f.mode("FM", 0);
  f.host.keyAtColumn = 31;
  f.run("MandelbrotSetsClick");
  EXPECT_FALSE(f.exists("F_MANSET000.BMP"));
  EXPECT_FALSE(f.exists("F_MANSET000.TMP"));
  EXPECT_EQ(f.s.state.FractalCaller, 10);
  EXPECT_EQ(f.s.controls.lines("Memo1").front(), "MandelBrot Caller");
  EXPECT_TRUE(memoHas(f.s, "0  : Set Selection"));
  EXPECT_EQ(f.s.controls.text("FMFileEdit"), "F_MANSET000.BMP");
  EXPECT_TRUE(samePixels(f.s.BackupBitmap, f.s.ImageSurface));
}

// From the third event pass on, the handler overwrites FVP as a served pick would. After the stop
// at column 4, the point constants must still be the ones the run started with.
TEST(StopByKey, PointGeneratorsPutTheirConstantBackWhateverAPickChanged) {
  FractalFixture f;
  f.s.state.ImageFileName = "F_JULP__000.BMP";
  f.mode("FM", 4);
  f.s.state.FVP = 0.25L;
  f.s.state.FHQ = 0.5L;
  // A pick served while the columns are computed.
  f.host.onProcessEvents = [&] {
    if (f.host.processEventsCalls > 2) f.s.state.FVP = 9;
  };
  f.host.keyAtColumn = 3;
  f.run("JuliaPointsClick");
  EXPECT_EQ(f.s.state.FVP, 0.25L);
  EXPECT_EQ(f.s.state.FHQ, 0.5L);
  EXPECT_EQ(f.s.state.FractalResumeColumn, 4);
  EXPECT_TRUE(f.exists("F_JULP__000.TMP"));
}

// San Marcos needs no loaded picture and has a fixed name. A second run overwrites it, leaving
// only a BMP and an RCD in the folder. Completing its stop through the Dragon points button
// restores colour scheme 6 from the record, and the columns from the resume column 6 on match the
// full run.
TEST(DragonRun, SanMarcosRunsWithoutAPictureOverwritesItsFileAndCompletesWithItsColouring) {
  FractalFixture full;
  full.run("SanMarcosDragonClick");
  EXPECT_EQ(full.s.state.ImageFileName, "SAN_MARCOS.BMP");
  EXPECT_EQ(full.s.state.FractalColorScheme, 6);
  EXPECT_EQ(fractalState(full.s).SanMarcosRequest, 0);
  full.run("SanMarcosDragonClick");
  EXPECT_TRUE(full.exists("SAN_MARCOS.BMP"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // BMP and RCD
  EXPECT_TRUE(full.host.messages.empty());

  FractalFixture f;
  f.host.keyAtColumn = 5;
  f.run("SanMarcosDragonClick");
  ASSERT_TRUE(f.exists("SAN_MARCOS.TMP"));
  f.host.keyAtColumn = -1;
  f.s.state.FractalColorScheme = 0;
  ASSERT_TRUE(ReadFractalRecord(f.s));
  f.mode("FD", 3);
  f.run("DragonPointsClick");
  EXPECT_EQ(f.s.state.FractalColorScheme, 6);
  EXPECT_TRUE(sameColumns(f.s.ImageSurface, full.s.ImageSurface, 6));
}

// Without a picture the Dragon points button only warns. In mode 0 with a picture, it explains the
// mouse selection, still saves a point picture, and sets FVP to a fixed value.
TEST(DragonRun, PointsNeedAPictureAndGenerateBaseExplainsItself) {
  FractalFixture f;
  f.run("DragonPointsClick");
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].text,
            "Dragon Base point Generation requires loading\r\na Dragon set to select a point from");
  f.s.state.ImageFileName = "F_DRGSET000.BMP";
  f.mode("FD", 0);
  f.run("DragonPointsClick");
  EXPECT_EQ(f.host.messages.back().caption, "State of Confusion");
  EXPECT_EQ(f.host.messages.back().text,
            "Dragon Base Point Generation needs\r\nTo know to Mouse to select a Dragon Point\r\n"
            "Please use: Generate a Dragon Point\r\nFor Generation of Starting Dragon Points");
  EXPECT_TRUE(f.exists("F_DRGP__000.BMP"));
  EXPECT_EQ(f.s.state.FVP, 2.447261L);
}

// The Phoenix points warning in mode 0 leaves both the image and the folder untouched.
TEST(PhoenixRun, PointsInGenerateBaseWithoutAPictureShowOnlyTheMessage) {
  FractalFixture f;
  f.mode("FP", 0);
  const Raster before = f.s.ImageSurface;
  f.run("PhoenixPointsClick");
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(
      f.host.messages[0].text,
      "Phoenix Base point Generation requires loading\r\na Phoenix set to select a point from");
  EXPECT_TRUE(samePixels(f.s.ImageSurface, before));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 0);
}

// In mode 0 the Newton run keeps FVP, uses its own default window, and leaves the edits as typed.
// With the scheme set to -1, every column stays background.
TEST(NewtonRun, GenerateBaseKeepsTheConstantAndFifthSchemeKeepsTheBackground) {
  FractalFixture f;
  f.mode("FB", 0);
  f.s.state.FVP = 0.75L;
  f.scheme("FB", -1);
  f.run("NewtonSetsClick");
  EXPECT_EQ(f.s.state.FVP, 0.75L);
  EXPECT_EQ(f.s.state.FXMin, -3.5L);
  EXPECT_EQ(f.s.state.FYMin, -2.625L);
  for (int c = 0; c < 32; ++c) EXPECT_TRUE(columnIsBackground(f.s.ImageSurface, c));
  EXPECT_TRUE(f.exists("F_NWTSON000.BMP"));
  EXPECT_EQ(f.s.controls.text("FBFXMaxEdit"), "3.6");  // no write-back for Newton
}

// Scheme item 4 on the Phoenix page paints no pixel, so the background fill remains.
TEST(SetRun, FifthColourItemLeavesTheBackgroundFill) {
  FractalFixture f;
  f.mode("FP", 0);
  f.scheme("FP", 4);
  f.run("PhoenixSetsClick");
  for (int c = 0; c < 32; ++c) EXPECT_TRUE(columnIsBackground(f.s.ImageSurface, c));
}

}  // namespace
}  // namespace vorlane
