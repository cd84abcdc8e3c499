/*
 * Tests the Mountains page's Display, Save and Clear handlers on a 640 by 480 picture. Display
 * builds a grid of the chosen type and draws it. Save needs a model to exist and a .vlm name. It
 * writes the grid in rows the type keeps, then draws a new mountain, then writes the 19-line model
 * file. Bad numbers in the edits are reported. Only some of them stop the run.
 */
#include "elevation/Mountains.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ElevationTestSupport.h"
#include "elevation/ModelLoading.h"

namespace vorlane {
namespace {

using testing::ElevationFixture;
namespace fs = std::filesystem;

struct Mountains : ::testing::Test, ElevationFixture {
  Mountains() : ElevationFixture(640, 480) {}
  void display(int type) {
    choose("MtnsRG", type);
    run("MtnsDisplayClick");
  }
  void saveAs(const std::string& file) {
    host.dialogAnswers.push_back({file});
    run("MtnsSaveClick");
  }
};

TEST_F(Mountains, QuickMountainFillsItsFortyEightRowsAndDraws) {
  display(0);
  EXPECT_EQ(model().ElevationModelType, 0);
  ASSERT_EQ(model().gridWidth, 640);
  ASSERT_EQ(model().gridHeight, 480);
  int filled = 0, beyond = 0;
  for (int c = 0; c < 640; ++c)
    for (int r = 0; r < 480; ++r)
      if (model().at(c, r) != 0) ++(r < 48 ? filled : beyond);
  // More than 40 of the 48 rows' worth of cells must be nonzero, so the band is nearly full and
  // not a few stray heights.
  EXPECT_GT(filled, 640 * 40);
  EXPECT_EQ(beyond, 0);
  EXPECT_GT(pixelsNot(s.state.BackgroundColor), 640);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Mountains, SaveBeforeAnyMountainAsksForOne) {
  saveAs("Fractal.vlm");
  EXPECT_TRUE(host.saw("First make something to save"));
  EXPECT_TRUE(host.dialogsShown.empty());
}

// Save writes the grid on show, then draws a new mountain, then writes the model file.
TEST_F(Mountains, SaveWritesTheMountainOnShowAndItsModelFile) {
  display(0);
  const std::vector<std::int32_t> shown = model().ElevationGrid;
  host.fixedClock.set({12, 34, 57, 0});  // the new mountain's seed
  saveAs("Peak.vlm");
  // 122880 is 640 columns times 48 rows times 4 bytes, so the file holds only the quick mountain's
  // rows, at four bytes a height.
  ASSERT_EQ(fs::file_size("Peak.BIN"), 122880u);
  const std::vector<std::int32_t> saved = testing::readBin("Peak.BIN");
  for (int c = 0; c < 640; c += 13)
    for (int r = 0; r < 48; ++r) ASSERT_EQ(saved[c * 48 + r], shown[c * 480 + r]);
  EXPECT_NE(model().ElevationGrid, shown) << "a new mountain follows the save";
  const auto lines = testing::linesOf("Peak.vlm");
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], "0");
  EXPECT_EQ(lines[1], fs::path("Peak.BIN").string());
  EXPECT_EQ(lines[2], std::to_string(*std::max_element(saved.begin(), saved.end())));
  EXPECT_EQ(lines[3], std::to_string(*std::min_element(saved.begin(), saved.end())));
  EXPECT_EQ(lines[4], "0");
  EXPECT_EQ(lines[6], "640");
  EXPECT_EQ(lines[7], "48");
  EXPECT_EQ(lines[10], "640");
  EXPECT_EQ(lines[12], "1.8");
  EXPECT_EQ(lines[18], "0");
  EXPECT_EQ(s.controls.text("MtnsFileEdit"), "Peak.vlm");
  // The saving flag is back to 0 once Save has finished its three steps.
  EXPECT_EQ(mountainState(s).SavingMountains, 0);
}

TEST_F(Mountains, SaveNeedsAModelFileName) {
  display(0);
  saveAs("Peak.txt");
  // Neither file appears, so the extension is checked before the grid is written.
  EXPECT_FALSE(fs::exists("Peak.BIN"));
  EXPECT_FALSE(fs::exists("Peak.txt"));
}

// A bad X stops Display and Save after its report; a bad Zx is reported and the run goes on.
TEST_F(Mountains, BadNumbersAreReportedAndOnlySomeStopTheRun) {
  set("MtnsXEdit", "1a");
  display(1);
  // The number after the heading is 2 for the X edit, and 3 for the Zx edit below.
  EXPECT_TRUE(host.saw("Error in File data Number: \r\n2\r\n1a"));
  // The type stays -1, so the bad X stopped Display before any grid was made.
  EXPECT_EQ(model().ElevationModelType, -1);
  set("MtnsXEdit", "0");
  set("MtnsZxEdit", "64O");
  display(1);
  EXPECT_TRUE(host.saw("Error in File data Number: \r\n3\r\n64O"));
  // The type is 1 this time, so the run went on after reporting the bad Zx.
  EXPECT_EQ(model().ElevationModelType, 1);
}

TEST_F(Mountains, SetUpCanvasResetsTheEditsAndReadsThePictureSize) {
  set("MtnsXEdit", "7");
  run("MtnsClearClick");
  // Clear gives the edits these defaults, except that X keeps 7. Zx and Zy come from the picture's
  // 640 by 480 size.
  for (auto [edit, text] : {std::pair{"MtnsREdit", "3.0"},
                            {"MtnsDEdit", "0.3"},
                            {"MtnsGEdit", "90"},
                            {"MtnsHEdit", "20"},
                            {"MtnsIEdit", "2"},
                            {"MtnsKEdit", "20"},
                            {"MtnsXEdit", "7"},
                            {"MtnsYEdit", "0"},
                            {"MtnsZxEdit", "640"},
                            {"MtnsZyEdit", "480"}})
    EXPECT_EQ(s.controls.text(edit), text) << edit;
  EXPECT_EQ(mountainState(s).X, 7);
  EXPECT_EQ(mountainState(s).Zy, 480);
}

// A stalled mountain on a picture lower than its 480 rows keeps all of them.
TEST_F(Mountains, StalledMountainOnALowPictureKeepsItsRows) {
  setPictureSize(100, 120);
  display(2);
  saveAs("Low.vlm");
  // 100 columns by 480 rows by 4 bytes: the rows are not cut to the picture's 120.
  EXPECT_EQ(fs::file_size("Low.BIN"), 100u * 480 * 4);
  EXPECT_EQ(testing::linesOf("Low.vlm")[7], "480");
}

// Type 3, set by a model file, saves the grid held and makes a random-walk relief; the model
// file then describes the grid written.
TEST_F(Mountains, ReliefOfTypeThreeSavesThePictureSizedGrid) {
  setPictureSize(64, 48);
  holdModel(2, 3, {1, 2, 3, 4, 5, 6}, 6, 1, 3);
  saveAs("Relief.vlm");
  const std::vector<std::int32_t> saved = testing::readBin("Relief.BIN");
  ASSERT_EQ(saved.size(), 64u * 48);
  // Index 0 is column 0, row 0 of the held grid. Index 48 + 2 is column 1, row 2, its last value
  // 6, so the grid fills column by column with 3 rows each.
  EXPECT_EQ(saved[0], 1);
  EXPECT_EQ(saved[48 + 2], 6);
  EXPECT_EQ(saved[3], 0) << "rows the grid does not hold";
  const auto lines = testing::linesOf("Relief.vlm");
  EXPECT_EQ(lines[6], "64");
  EXPECT_EQ(lines[7], "48");
  EXPECT_EQ(lines[2], "6");
  EXPECT_EQ(lines[3], "0");
  // After the save the relief takes the picture's height of 48 rows.
  EXPECT_EQ(model().gridHeight, 48);
  EXPECT_GT(pixelsNot(s.state.BackgroundColor), 64);
  ASSERT_TRUE(LoadElevationModel(s, "Relief.BIN"));
  EXPECT_EQ(model().ElevationModelType, 3);
}

// Types 4, 5 and 99 generate nothing; the model file is written all the same.
TEST_F(Mountains, OtherTypesOnlyWriteTheModelFile) {
  for (int type : {4, 5, 99}) {
    holdModel(2, 2, {1, 2, 3, 4}, 4, 1, type);
    const std::string name = std::string("T") + std::to_string(type) + ".vlm";
    saveAs(name);
    EXPECT_FALSE(fs::exists(fs::path(name).replace_extension(".BIN")));
    EXPECT_EQ(testing::linesOf(name)[0], std::to_string(type));
    // The picture stays at its background colour, so nothing is drawn for these types.
    EXPECT_EQ(pixelsNot(s.state.BackgroundColor), 0);
  }
}

}  // namespace
}  // namespace vorlane
