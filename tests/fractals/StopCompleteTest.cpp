// A stopped and completed picture is the picture of an uninterrupted run, and the files a stop
// leaves describe the picture beside them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/BmpFile.h"
#include "fractals/FractalRecord.h"
#include "fractals/FractalTestSupport.h"
#include "mainwindow/ImageFiles.h"

namespace vorlane {
namespace {

using testing::FractalFixture;
using testing::kBackground;

struct Family {
  const char* handler;
  const char* page;
  const char* file;
};

constexpr Family kFamilies[] = {
    {"MandelbrotSetsClick", "FM", "F_MANSET000.BMP"},
    {"DragonSetsClick", "FD", nullptr},
    {"PhoenixSetsClick", "FP", nullptr},
    {"LobsterSetsClick", "FB", nullptr},
};

Raster readPicture(const std::string& file) {
  Raster r;
  EXPECT_TRUE(readBmp(file, r).ok) << file;
  return r;
}

Raster uninterrupted(const Family& family, int width, int height) {
  FractalFixture full(width, height, 2);
  full.mode(family.page, 0);
  full.run(family.handler);
  return full.s.ImageSurface;
}

bool columnsMatch(const Raster& a, const Raster& b, int from, int to) {
  for (int c = from; c < to; ++c)
    for (int y = 0; y < a.height(); ++y)
      if (a.at(c, y) != b.at(c, y)) return false;
  return true;
}

TEST(StopAndComplete, GivesTheUninterruptedPictureInEveryFamily) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.handler);
    const Raster full = uninterrupted(family, 40, 30);
    FractalFixture f(40, 30, 2);
    f.mode(family.page, 0);
    f.host.keyAtColumn = 12;  // seen before column 13
    f.run(family.handler);
    ASSERT_EQ(f.s.state.FractalResumeColumn, 13);
    const std::string file = f.s.state.ImageFileName;
    // The stopped picture keeps the columns computed before the stop.
    const Raster stopped = readPicture(file);
    EXPECT_TRUE(columnsMatch(stopped, full, 0, 13));
    EXPECT_EQ(stopped.at(13, 0), kBackground);
    f.host.keyAtColumn = -1;
    ASSERT_TRUE(ReadFractalRecord(f.s));
    f.mode(family.page, 3);
    f.run(family.handler);
    EXPECT_TRUE(samePixels(f.s.ImageSurface, full));
    EXPECT_TRUE(samePixels(readPicture(file), full));
  }
}

TEST(StopAndComplete, AStopAfterAFinishedPictureLeavesOnlyItsOwnRecord) {
  FractalFixture f;
  f.mode("FM", 0);
  f.run("MandelbrotSetsClick");
  ASSERT_TRUE(f.exists("F_MANSET000.RCD"));
  f.host.keyAtColumn = 7;
  f.run("MandelbrotSetsClick");
  EXPECT_FALSE(f.exists("F_MANSET000.RCD"));
  EXPECT_TRUE(f.exists("F_MANSET000.TMP"));
  f.s.state.FractalResumeColumn = 0;
  ASSERT_TRUE(ReadFractalRecord(f.s));
  EXPECT_EQ(f.s.state.FractalResumeColumn, 8);
  // Completing it puts the finished record back and the stop record away.
  f.host.keyAtColumn = -1;
  f.mode("FM", 3);
  f.run("MandelbrotSetsClick");
  EXPECT_TRUE(f.exists("F_MANSET000.RCD"));
  EXPECT_FALSE(f.exists("F_MANSET000.TMP"));
}

// A run stopped at 64 x 48, reopened after a start at another Image Size: the record belongs
// to the opened picture, and the completion runs at that picture's size.
TEST(StopAndComplete, TheRecordOfALargerPictureIsReadAfterARestart) {
  const Raster full = uninterrupted(kFamilies[0], 64, 48);
  FractalFixture f(64, 48, 2);
  f.mode("FM", 0);
  f.host.keyAtColumn = 50;
  f.run("MandelbrotSetsClick");
  ASSERT_TRUE(f.exists("F_MANSET000.TMP"));
  f.host.keyAtColumn = -1;
  // A new start: another Image Size, another parameter block.
  testing::setPictureSize(f.s, 32, 24);
  f.s.state.FractalResumeColumn = 0;
  f.s.state.Iterations = 5;
  f.s.state.FXMax = 9;
  f.host.dialogAnswers.push_back({std::filesystem::absolute("F_MANSET000.BMP")});
  ASSERT_TRUE(OpenImageFile(f.s, "Open", ""));
  EXPECT_TRUE(f.host.messages.empty());
  EXPECT_EQ(f.s.state.FractalResumeColumn, 51);
  EXPECT_EQ(f.s.state.Iterations, 64);
  EXPECT_EQ(f.s.state.FXMax, 1.6L);
  f.mode("FM", 3);
  f.run("MandelbrotSetsClick");
  EXPECT_TRUE(samePixels(f.s.ImageSurface, full));
  // The completion is saved under a new name; the opened picture stays as it was.
  EXPECT_TRUE(samePixels(readPicture(f.s.state.ImageFileName), full));
  EXPECT_EQ(std::filesystem::path(f.s.state.ImageFileName).filename(), "F_MANSET001.BMP");
  EXPECT_FALSE(samePixels(readPicture("F_MANSET000.BMP"), full));
}

TEST(OpenDuringARun, IsRefusedAndTheRunKeepsItsOwnNameAndRecord) {
  FractalFixture other;
  other.mode("FM", 0);
  other.set("FMEdit", "20");
  other.run("MandelbrotSetsClick");
  const std::filesystem::path opened = std::filesystem::absolute("F_MANSET000.BMP");

  FractalFixture f;
  f.mode("FM", 1);
  f.host.dialogAnswers.push_back({opened});
  bool tried = false;
  f.host.onProcessEvents = [&] {
    if (tried || f.host.processEventsCalls < 4) return;
    tried = true;
    EXPECT_FALSE(OpenImageFile(f.s, "Open", ""));
  };
  f.run("MandelbrotSetsClick");
  ASSERT_TRUE(tried);
  EXPECT_TRUE(f.host.saw(kOpenDuringRun));
  EXPECT_TRUE(f.host.dialogsShown.empty());
  // The run's own parameters, picture and record, in its own folder.
  EXPECT_EQ(f.s.state.Iterations, 64);
  Raster own;
  ASSERT_TRUE(readBmp(f.s.state.ImageFileName, own).ok);
  EXPECT_TRUE(samePixels(own, f.s.ImageSurface));
  EXPECT_TRUE(std::filesystem::exists(companionFile(f.s.state.ImageFileName, ".RCD")));
}

// A column that takes long: the window keeps processing events while it is computed, and a
// key pressed meanwhile stops the run inside the column, whose worker gives it up.
std::atomic<bool> gaveUp{false};

void endlessFirstColumn(const RunSnapshot& run, int column, ColumnCell* cells) {
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (column == 0 && !columnCancelled() && std::chrono::steady_clock::now() < giveUpAt)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (column == 0) gaveUp = columnCancelled();
  for (int r = 0; r < run.height; ++r) cells[r] = {1, 0x00FF00};
}

RunSetup noSelection(Session&) {
  return {};
}

TEST(LongColumn, AKeyDuringTheColumnStopsTheRunAndTheWorkerGivesItUp) {
  FractalFixture f(16, 8, 2);
  f.s.state.ImageFileName = "F_LONG__000.BMP";
  int waits = 0;
  f.host.onCheckpoint = [&](std::string_view loop, long long) {
    if (loop == kColumnWaitCheckpoint && ++waits == 3) runHandler(f.s, "FormKeyDown");
  };
  const EscapeTimeGenerator g{20, false, false, noSelection, endlessFirstColumn, nullptr};
  runEscapeTime(f.s, g);
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(f.s.state.FractalResumeColumn, 0);
  EXPECT_TRUE(f.exists("F_LONG__000.TMP"));
  EXPECT_TRUE(gaveUp);
}

}  // namespace
}  // namespace vorlane
