/*
 * Tests the elevation page's ESaveClick handler on a fixture that holds a 3 by 2 model, fills the
 * page's edits and radio groups, and queues the name the save dialog answers with. A .vlm answer
 * writes a 19-line model file and no heights. A .rcd answer writes a fractal record. Any other
 * extension writes nothing and leaves the file-name edit alone.
 */
#include "elevation/ModelSaving.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ElevationTestSupport.h"
#include "core/NumberText.h"
#include "elevation/FractalRecordCodec.h"
#include "elevation/ModelLoading.h"

namespace vorlane {
namespace {

using testing::ElevationFixture;
namespace fs = std::filesystem;

struct ModelSaving : ::testing::Test, ElevationFixture {
  ModelSaving() {
    holdModel(3, 2, {1, 2, 3, 4, 5, 6}, 6, 1, 1);
    model().ElevationFileName = "Hill.BIN";
    model().view = {
        .X = 1, .Y = 2, .Zx = 3, .Zy = 4, .g = 5, .h = 6, .i = 7, .k = 8, .r = 0.1L, .d = -2.5e-7L};
    set("EMaxEdit", "6");
    set("EMinEdit", "1");
    set("ECIEdit", "2");
    choose("EColorsRG", 1);
    choose("XYZDEMRG", 2);
  }
  // The answer is queued before the handler runs, because the handler takes it from
  // host.dialogAnswers when it shows its dialog.
  void saveAs(const std::string& file) {
    host.dialogAnswers.push_back({file});
    run("ESaveClick");
  }
};

TEST_F(ModelSaving, ModelFileTakesThePageAndTheModel) {
  saveAs("Hill.vlm");
  ASSERT_EQ(host.dialogsShown.size(), 1u);
  EXPECT_EQ(host.dialogsShown[0].filter, "Fractal Mountain files|*.RCD;*.vlm");
  const auto lines = testing::linesOf("Hill.vlm");
  // Traced from the fixture, the lines are: model type 1, the grid file name, 6 and 1, interval 2,
  // colouring 1, width 3, height 2, X, Y, Zx, Zy, r and d as real text, g, h, i, k, then the
  // XYZDEMRG choice 2.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines, (std::vector<std::string>{"1", "Hill.BIN", "6", "1", "2", "1", "3", "2", "1",
                                             "2", "3", "4", realToText(0.1L), realToText(-2.5e-7L),
                                             "5", "6", "7", "8", "2"}));
  // The real text of r reads back to exactly 0.1L, so the file loses no precision.
  EXPECT_EQ(textToReal(lines[12]).value, 0.1L);
  EXPECT_EQ(s.controls.text("EFileNameEdit"), "Hill.vlm");
  EXPECT_EQ(s.state.ImageFileName, "Hill.vlm");
  EXPECT_FALSE(fs::exists("Hill.BIN")) << "the heights are not written";
}

// What the save writes beside a grid loads again as the same model.
TEST_F(ModelSaving, SavedModelFileLoadsTheSameModel) {
  testing::writeBin("Hill.BIN", model().ElevationGrid);
  saveAs("Hill.vlm");
  const ElevationModel saved = model();
  // The model is cleared so that only the load can bring back the values checked below.
  model() = ElevationModel{};
  // The load is given the grid's name, yet it also restores the interval, colouring, view and
  // radio choice held in the model file.
  ASSERT_TRUE(LoadElevationModel(s, "Hill.BIN"));
  EXPECT_EQ(model().ElevationGrid, saved.ElevationGrid);
  EXPECT_EQ(model().ContourInterval, 2);
  EXPECT_EQ(model().ElevationColoring, 1);
  EXPECT_EQ(model().view.d, saved.view.d);
  EXPECT_EQ(s.controls.index("XYZDEMRG"), 2);
}

TEST_F(ModelSaving, RecordCarriesTheParameterBlockAndMetadata) {
  s.state.Iterations = 77;
  saveAs("Hill.rcd");
  std::string problem;
  const auto record = readFractalRecordFile("Hill.RCD", 640, problem);
  ASSERT_TRUE(record) << problem;
  EXPECT_EQ(record->Iterations, 77);
  EXPECT_EQ(record->ElevationWidth, 3);
  EXPECT_EQ(record->ContourInterval, 2);
  EXPECT_EQ(record->ElevationColoring, 1);
  EXPECT_EQ(s.state.FractalCaller, 66);
}

TEST_F(ModelSaving, OtherExtensionsWriteNothing) {
  saveAs("Hill.txt");
  EXPECT_FALSE(fs::exists("Hill.txt"));
  // The edit is not set to Hill.txt, which shows the unknown extension was refused before any
  // state changed.
  EXPECT_EQ(s.controls.text("EFileNameEdit"), "Fractal.vlm");
}

}  // namespace
}  // namespace vorlane
