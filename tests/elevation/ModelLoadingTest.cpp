/*
 * Tests LoadElevationModel against model files of 19 CRLF lines, fractal records, and grid files
 * of 32-bit heights, all written into the fixture's temporary folder. A good load fills the
 * model's grid, its metadata and the page's controls. A failing load must report to the host and
 * leave untouched the model held before it, which holdEarlierModel sets up and
 * expectEarlierModelHeld checks. The grid's metadata sits in a file of the same base name: M.vlm
 * beside M.BIN, F.RCD beside F.BIN.
 */
#include "elevation/ModelLoading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ElevationTestSupport.h"
#include "core/ExtendedCodec.h"
#include "elevation/FractalRecordCodec.h"
#include "elevation/ModelFile.h"

namespace vorlane {
namespace {

using testing::ElevationFixture;

ModelFileLines modelLines(const std::string& width, const std::string& height) {
  return {"1", "M.BIN", "90",  "-10", "5",  "2",  width, height, "1", "2",
          "3", "4",     "1.8", "1.2", "90", "22", "10",  "20",   "1"};
}

struct ModelLoading : ::testing::Test, ElevationFixture {
  // 4 columns of 3 rows in column order: 0, 1, 2, 10, 11, 12, 20, 21, 22, 30, 31, 32.
  std::vector<std::int32_t> heights =
      testing::gridOf(4, 3, [](int c, int r) { return c * 10 + r; });

  void writeModel(const ModelFileLines& lines) { ASSERT_TRUE(writeModelFile("M.vlm", lines).ok); }
  void writeRecord(const ProgramState& st, const ElevationModel& metadata) {
    const FractalRecordBytes bytes = encodeFractalRecord(st, metadata);
    std::ofstream("F.RCD", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // A model held before a load that should leave it alone.
  void holdEarlierModel() {
    // A 2 x 2 model of type 2 with maximum 10, and the maximum edit set to "10", so that any
    // overwrite by a failed load shows.
    holdModel(2, 2, {7, 8, 9, 10}, 10, 7, 2);
    set("EMaxEdit", "10");
  }
  void expectEarlierModelHeld() {
    EXPECT_EQ(model().ElevationGrid, (std::vector<std::int32_t>{7, 8, 9, 10}));
    EXPECT_EQ(model().ElevationWidth, 2);
    EXPECT_EQ(model().ElevationHeight, 2);
    EXPECT_EQ(model().ElevationMax, 10);
    EXPECT_EQ(model().ElevationModelType, 2);
    EXPECT_EQ(s.controls.text("EMaxEdit"), "10");
    // "Fractal.vlm" is the page's start text, which a failed load must not replace.
    EXPECT_EQ(s.controls.text("EFileNameEdit"), "Fractal.vlm");
  }
};

TEST_F(ModelLoading, ModelFileGivesTheMetadataAndTheGridItsSize) {
  writeModel(modelLines("4", "3"));
  testing::writeBin("M.BIN", heights);
  ASSERT_TRUE(LoadElevationModel(s, "M.BIN"));
  const ElevationModel& m = model();
  EXPECT_EQ(m.ElevationGrid, heights);
  EXPECT_EQ(m.gridWidth, 4);
  EXPECT_EQ(m.gridHeight, 3);
  EXPECT_EQ(m.ElevationModelType, 1);
  EXPECT_EQ(m.ElevationMax, 90);
  EXPECT_EQ(m.ElevationMin, -10);
  EXPECT_EQ(m.ContourInterval, 5);
  EXPECT_EQ(m.ElevationColoring, 2);
  EXPECT_EQ(m.view.Zy, 4);
  EXPECT_EQ(m.view.r, 1.8L);
  EXPECT_EQ(m.view.k, 20);
  EXPECT_EQ(m.ElevationFileName, "M.BIN");
  EXPECT_EQ(s.state.ImageFileName, "M.BIN");
  EXPECT_EQ(s.controls.text("EFileNameEdit"), "M.vlm");
  EXPECT_EQ(s.controls.text("EMaxEdit"), "90");
  EXPECT_EQ(s.controls.text("EMinEdit"), "-10");
  EXPECT_EQ(s.controls.text("ECIEdit"), "5");
  EXPECT_EQ(s.controls.index("EColorsRG"), 2);
  EXPECT_EQ(s.controls.index("XYZDEMRG"), 1);
  EXPECT_EQ(host.hintPanel,
            (std::vector<std::string>{"Reading Fractal Mountains from disk", "Hints for Sail"}));
  // Rounded, columns 1, 2 and 3 give 1.59, 3.17 and 4.76, and so 2, 3 and 5; the -1 comes after
  // the last column.
  EXPECT_EQ(host.progress, (std::vector<int>{0, 2, 3, 5, -1}));  // column / 63 * 100
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ModelLoading, ZeroIntervalIsDerivedAndShown) {
  ModelFileLines lines = modelLines("4", "3");
  lines[4] = "0";
  writeModel(lines);
  testing::writeBin("M.BIN", heights);
  ASSERT_TRUE(LoadElevationModel(s, "M.BIN"));
  EXPECT_EQ(model().ContourInterval, 14);  // (90 - -10) div 7
  EXPECT_EQ(s.controls.text("ECIEdit"), "14");
}

// A Mandelbrot model of 64 iterations through its record: type 99, interval 9, the
// parameter block restored.
TEST_F(ModelLoading, RecordMakesAFractalModel) {
  ProgramState st;
  st.FXMax = 0.5L;
  st.Iterations = 64;
  ElevationModel metadata;
  metadata.ElevationMax = 64;
  metadata.ElevationWidth = 4;
  metadata.ElevationHeight = 3;
  writeRecord(st, metadata);
  testing::writeBin("F.BIN", heights);
  // Set before loading: the record's load puts r back to 0 but keeps g at 7.
  model().view.r = 3;
  model().view.g = 7;
  ASSERT_TRUE(LoadElevationModel(s, "F.BIN"));
  EXPECT_EQ(model().ElevationModelType, 99);
  EXPECT_EQ(model().ContourInterval, 9);
  EXPECT_EQ(s.controls.text("ECIEdit"), "9");
  EXPECT_EQ(s.controls.text("EMaxEdit"), "64");
  EXPECT_EQ(s.controls.index("EColorsRG"), 0);
  EXPECT_EQ(s.controls.text("EFileNameEdit"), "F.RCD");
  EXPECT_EQ(model().view.r, 0);
  EXPECT_EQ(model().view.g, 7);
  EXPECT_EQ(s.state.FXMax, 0.5L);
  EXPECT_EQ(s.state.Iterations, 64);
  // FXMax, Iterations and FractalCaller show that the record's parameter block was written back
  // into the program state.
  EXPECT_EQ(s.state.FractalCaller, 99);
  EXPECT_EQ(model().ElevationGrid, heights);
}

TEST_F(ModelLoading, GridWithoutMetadataIsNotLoaded) {
  holdEarlierModel();
  testing::writeBin("Lone.BIN", heights);
  // Neither Lone.vlm nor Lone.RCD exists, so the load fails with one message and shows no hint.
  EXPECT_FALSE(LoadElevationModel(s, "Lone.BIN"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Mountain MetaData file not found");
  EXPECT_TRUE(host.hintPanel.empty());
  expectEarlierModelHeld();
}

TEST_F(ModelLoading, ModelFileWithAWordForItsWidthIsReportedAndNotLoaded) {
  holdEarlierModel();
  writeModel(modelLines("wide", "3"));
  testing::writeBin("M.BIN", heights);
  EXPECT_FALSE(LoadElevationModel(s, "M.BIN"));
  EXPECT_TRUE(host.saw("Error in File data Number: \r\n1\r\nwide"));
  expectEarlierModelHeld();
}

struct BadModel {
  const char* what;
  const char* width;
  const char* height;
  // Fewer values than width times height make the grid shorter than its size.
  int binValues;  // heights written to M.BIN
};

void PrintTo(const BadModel& b, std::ostream* os) {
  *os << b.what;
}

class BadModelFile : public ModelLoading, public ::testing::WithParamInterface<BadModel> {};

// Sizes that cannot be, and a grid shorter than its size, leave the model held as it was.
TEST_P(BadModelFile, IsReportedAndLeavesTheModelHeld) {
  const BadModel& b = GetParam();
  holdEarlierModel();
  writeModel(modelLines(b.width, b.height));
  testing::writeBin("M.BIN", std::vector<std::int32_t>(b.binValues, 5));
  EXPECT_FALSE(LoadElevationModel(s, "M.BIN"));
  EXPECT_FALSE(host.messages.empty());
  expectEarlierModelHeld();
}

// Each case breaks one rule: a negative width, a zero height, a width of 70000, 65536 by 65536
// cells (2 to the 32nd), a width beyond a 32-bit int, and 11 heights for a 4 x 3 grid.
INSTANTIATE_TEST_SUITE_P(Sizes, BadModelFile,
                         ::testing::Values(BadModel{"negative", "-4", "3", 12},
                                           BadModel{"zero", "4", "0", 12},
                                           BadModel{"too wide", "70000", "1", 12},
                                           BadModel{"too many", "65536", "65536", 12},
                                           BadModel{"beyond int", "99999999999", "3", 12},
                                           BadModel{"short grid", "4", "3", 11}));

// The file holds 12 heights, but a 2 x 3 size takes only the first 6, which are columns 0 and 1.
TEST_F(ModelLoading, LongerGridIsReadUpToTheModelsSize) {
  writeModel(modelLines("2", "3"));
  testing::writeBin("M.BIN", heights);
  ASSERT_TRUE(LoadElevationModel(s, "M.BIN"));
  EXPECT_EQ(model().ElevationGrid,
            (std::vector<std::int32_t>(heights.begin(), heights.begin() + 6)));
}

TEST_F(ModelLoading, TruncatedModelFileIsNotLoaded) {
  holdEarlierModel();
  // Only 3 of the 19 lines are written, and the report counts them.
  std::ofstream("M.vlm") << "1\r\nM.BIN\r\n90\r\n";
  testing::writeBin("M.BIN", heights);
  EXPECT_FALSE(LoadElevationModel(s, "M.BIN"));
  EXPECT_TRUE(host.saw("M.vlm is not a model file: it ends after 3 of its 19 lines."));
  expectEarlierModelHeld();
}

TEST_F(ModelLoading, RecordThatIsNoNumberOrTooLargeIsNotLoaded) {
  // A NaN and a value far past any grid width each replace the width inside an otherwise valid
  // record.
  for (long double bad : {std::numeric_limits<long double>::quiet_NaN(), 1e12L}) {
    holdEarlierModel();
    ElevationModel metadata;
    metadata.ElevationWidth = 4;
    metadata.ElevationHeight = 3;
    const ProgramState st;
    FractalRecordBytes bytes = encodeFractalRecord(st, metadata);
    const ExtendedBytes field = encodeExtended(bad);
    std::copy(field.begin(), field.end(), bytes.begin() + 130);  // ElevationWidth
    std::ofstream("F.RCD", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    testing::writeBin("F.BIN", heights);
    EXPECT_FALSE(LoadElevationModel(s, "F.BIN"));
    // Each bad record gives exactly one message; the list is cleared and the earlier model held
    // again before the next round.
    EXPECT_EQ(host.messages.size(), 1u);
    host.messages.clear();
    expectEarlierModelHeld();
  }
}

TEST_F(ModelLoading, LoadAsksForAGridFileAndCancelDoesNothing) {
  // The test host shows the dialog and returns no file, so nothing is loaded or reported.
  run("ELoadClick");
  ASSERT_EQ(host.dialogsShown.size(), 1u);
  EXPECT_EQ(host.dialogsShown[0].filter, "Fractal Mountain files|*.BIN");
  EXPECT_EQ(host.dialogsShown[0].fileName, "Fractal.vlm");
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace vorlane
