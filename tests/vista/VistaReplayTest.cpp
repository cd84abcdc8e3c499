/*
 * Runs composer lists whose rectangle blocks name saved files, a turtle, tree, fern, sky, numb and
 * model file, and expects each to be replayed through its own page instead of drawn as a
 * placeholder. writeFiles makes the files with each page's saver or record encoder, taking the
 * session's default settings for the turtle, tree and fern files. Broken, missing and
 * folder-valued files are expected to be reported while the rest of the list is still drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "elevation/ElevationTestSupport.h"
#include "elevation/ModelFile.h"
#include "ifs/SkyNumbRecords.h"
#include "ifs/TreeFernFiles.h"
#include "turtle/TurtleFile.h"
#include "vista/VistaRunner.h"
#include "vista/VistaTestSupport.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;
using testing::block;
using testing::listOf;

// The placeholder rectangle spans 10..100 with V1 255, and its last line holds the file's absolute
// path; an empty name is kept empty, which stands for no file.
std::vector<std::string> fileObject(const std::string& type, const std::string& file) {
  return block(type, {"X : 10", "Y : 10", "X2: 100", "Y2: 100", "V1: 255", "V2: 65280",
                      file.empty() ? file : fs::absolute(file).string()});
}

class VistaReplay : public testing::VistaTest {
 protected:
  // An ASSERT here returns only from this helper, so the test still goes on and fails on its own
  // checks if a file is missing.
  void writeFiles() {
    ASSERT_TRUE(TurtleSaveDo(s, "T.vla"));
    ASSERT_TRUE(saveTreeFile(s, "T.vlt"));
    ASSERT_TRUE(saveFernFile(s, "F.vlf"));
    // The .vld file is written by the same fern saver, under a different extension.
    ASSERT_TRUE(saveFernFile(s, "D.vld"));
    SkyParams sky;
    sky.xScale = sky.yScale = 150;
    sky.iterations = 5000;
    sky.maps[SkyParams::A] = sky.maps[SkyParams::D] = {0.5L, 0.5L, 0.5L, 0.5L};
    sky.maps[SkyParams::E] = {0, 0.5L, 0.25L, 0};
    sky.maps[SkyParams::P] = {0.33L, 0.66L, 1.0L, 0};
    sky.colours = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    std::ofstream("S.vls", std::ios::binary) << encodeSkyRecord(sky);
    NumbParams numb;
    numb.xScale = numb.yScale = 150;
    numb.iterations = 5000;
    numb.maps[NumbParams::A] = numb.maps[NumbParams::E] = {0.5L, 0.5L, 0.5L, 0.5L};
    numb.maps[NumbParams::P] = {0.33L, 0.66L, 1.0L, 0};
    numb.colours = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    std::ofstream("N.vln", std::ios::binary) << encodeNumbRecord(numb);
    // The model file names M.BIN as a 40 by 30 grid, and the line below writes that grid with
    // values c + r.
    ASSERT_TRUE(writeModelFile("M.vlm", {"1", "M.BIN", "90", "-10", "5", "2", "40", "30", "1", "2",
                                         "3", "4", "1.8", "1.2", "90", "22", "10", "20", "1"})
                    .ok);
    testing::writeBin("M.BIN", testing::gridOf(40, 30, [](int c, int r) { return c + r; }));
  }

  const std::vector<std::vector<std::string>> objects() const {
    return {fileObject("dtVARectangle", "T.vla"), fileObject("dtVTRectangle", "T.vlt"),
            fileObject("dtVFRectangle", "F.vlf"), fileObject("dtVDRectangle", "D.vld"),
            fileObject("dtVSRectangle", "S.vls"), fileObject("dtVNRectangle", "N.vln"),
            fileObject("dtVMRectangle", "M.vlm")};
  }
};

TEST_F(VistaReplay, EveryFileKindReplaysThroughItsPage) {
  writeFiles();
  setUp();
  for (const auto& object : objects()) {
    // The picture is cleared before each object, so the pixel count reflects that one replay
    // alone.
    clearPicture();
    setList(listOf({object}));
    DIYRunClick(s);
    EXPECT_GT(drawnPixels(), 0) << object[0];
    // A replay draws the file, not the placeholder's outline.
    EXPECT_NE(s.ImageSurface.at(10, 50), 0x0000FFu) << object[0];
  }
  // The streamed text is evaluated only when the check fails, and in that case there is at least
  // one message.
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  clearPicture();
  // All seven objects go into one list, which checks that one replay does not stop the ones after
  // it.
  setList(listOf(objects()));
  DIYRunClick(s);
  EXPECT_GT(drawnPixels(), 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VistaReplay, ModelFileObjectLoadsTheModel) {
  writeFiles();
  setUp();
  setList(listOf({fileObject("dtVMRectangle", "M.vlm")}));
  DIYRunClick(s);
  // The run loads the model itself: its width, 40, comes from M.vlm.
  EXPECT_EQ(elevationModel(s).ElevationWidth, 40);
}

TEST_F(VistaReplay, HostileOrMissingFilesAreReportedAndTheRunGoesOn) {
  setUp();
  // Seventeen 0xFF bytes take the place of a sky record, a folder named .vlt takes the place of a
  // tree file, and Missing.vlf does not exist.
  std::ofstream("Bad.vls", std::ios::binary) << std::string(17, '\xFF');
  fs::create_directory("Dir.vlt");
  setList(listOf(
      {fileObject("dtVSRectangle", "Bad.vls"), fileObject("dtVTRectangle", "Dir.vlt"),
       fileObject("dtVFRectangle", "Missing.vlf"),
       block("dtEllipse", {"X : 300", "Y : 300", "X2: 400", "Y2: 400", "V1: 16711680", "V2: 0"})}));
  DIYRunClick(s);
  // The number of messages is not pinned, only that at least one file was reported.
  EXPECT_GE(host.messages.size(), 1u);
  // (350, 350) is the centre of the last ellipse, so the run went past all three bad files.
  EXPECT_EQ(s.ImageSurface.at(350, 350), 0xFF0000u);
}

}  // namespace
}  // namespace vorlane
