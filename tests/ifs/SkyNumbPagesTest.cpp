#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "core/Dispatch.h"
#include "core/ExtendedCodec.h"
#include "ifs/IfsTestSupport.h"
#include "ifs/NumbPage.h"
#include "ifs/SkyNumbDrawing.h"
#include "ifs/SkyNumbState.h"
#include "ifs/SkyPage.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kZero = "  0.00000000000000000000";

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class SkyNumbPagesTest : public testing::IfsTest {
 protected:
  SkyNumbState& st() { return skyNumbState(s); }
  void run(const char* handler) { ASSERT_TRUE(runHandler(s, handler)); }

  testing::TempFolder folder;
};

// All coefficients zero: every point is the origin, so one pixel is set, at
// (h + X offset, h - Y offset) with h half the width.
TEST_F(SkyNumbPagesTest, TheSkyStartStateSetsOnePixel) {
  s.state.V1Color = 0x0000FF;
  run("SkyShowClick");
  EXPECT_EQ(count(0x0000FF), 1);
  EXPECT_EQ(s.ImageSurface.at(322, 318), 0x0000FFu);
}

// With only p[0] = 0.01 set, r below 0.01 takes map 0 and everything above it map 3; r
// exactly on p[0] takes map 2.
TEST_F(SkyNumbPagesTest, TheDefaultThresholdsChooseTheFirstAndTheLastMap) {
  const MapChoice numbDefaults(MapValues{0.01L, 0, 0, 0});
  const std::uint32_t p0 = 42949672;  // 0.01 * 2^32 = 42949672.96
  EXPECT_EQ(numbDefaults(0), 0);
  EXPECT_EQ(numbDefaults(p0), 0);
  EXPECT_EQ(numbDefaults(p0 + 1), 3);
  EXPECT_EQ(numbDefaults(4294967295u), 3);

  const MapChoice quarters(MapValues{0.25L, 0.5L, 0.75L, 0});  // each a seed exactly
  const std::pair<std::uint32_t, int> cases[] = {{0x3FFFFFFF, 0}, {0x40000000, 2}, {0x40000001, 1},
                                                 {0x7FFFFFFF, 1}, {0x80000000, 2}, {0xC0000000, 2},
                                                 {0xC0000001, 3}};
  for (const auto& [seed, map] : cases) EXPECT_EQ(quarters(seed), map) << std::hex << seed;
}

// A Sky file is the 320-byte record, a Numb file the 616-byte one; reading either back shows
// level 0 and the header and makes the file's colours the vista colours of every page.
TEST_F(SkyNumbPagesTest, FilesAreTheWholeRecordsAndBringTheirColours) {
  s.controls.setText("SkyA", "0.5");
  s.controls.setText("SkyXScale", "300");
  s.state.V1Color = 0x010203;
  host.dialogAnswers = {{"sky.vls"}, {"numb.VLN"}};
  run("SkySaverClick");
  run("NFSaveClick");
  EXPECT_EQ(fs::file_size("sky.vls"), 320u);
  EXPECT_EQ(fs::file_size("numb.VLN"), 616u);
  EXPECT_EQ(s.controls.text("NumbFileEdit"), "numb.VLN");

  testing::TestHost otherHost;
  Session other{otherHost, s.registry};
  otherHost.dialogAnswers = {{"sky.vls"}, {"numb.VLN"}};
  ASSERT_TRUE(runHandler(other, "SkyLoaderClick"));
  EXPECT_EQ(other.state.V1Color, 0x010203u);
  EXPECT_EQ(other.controls.text(kVistaColoursChanged), "1");
  EXPECT_EQ(other.controls.text("SkyA"), "  0.50000000000000000000");
  EXPECT_EQ(other.controls.text("SkyXScale"), "300");
  EXPECT_EQ(other.controls.text("SkyP"), "  0.01000000000000000000");
  ASSERT_TRUE(runHandler(other, "NFOpenClick"));
  EXPECT_EQ(other.controls.text("NFAlpha"), " 15.00000000000000000000");
  EXPECT_EQ(other.controls.text("NFYOff"), "-180");
  EXPECT_EQ(other.controls.text(kVistaColoursChanged), "2");
  EXPECT_TRUE(otherHost.messages.empty());
}

// The up-down stores the page at the current level, steps, and shows the new level; it does
// nothing, not even a store, up at level 3 or down at level 0.
TEST_F(SkyNumbPagesTest, TheLevelUpDownStoresStepsAndShows) {
  s.controls.setText("SkyA", "0.5");
  run("SelectNextSkyFunUp");
  EXPECT_EQ(st().SkyLevel, 1);
  EXPECT_EQ(st().sky.maps[SkyParams::A][0], 0.5L);
  EXPECT_EQ(s.controls.text("SkyA"), kZero);
  EXPECT_EQ(s.controls.text("Edit33"), "1");
  EXPECT_EQ(s.controls.text("SkyUpDown"), "1");

  run("SelectNextSkyFunUp");
  run("SelectNextSkyFunUp");
  s.controls.setText("SkyA", "7");
  run("SelectNextSkyFunUp");
  EXPECT_EQ(st().SkyLevel, 3);
  EXPECT_EQ(st().sky.maps[SkyParams::A][3], 0);

  s.controls.setText("NFm", "7");
  run("SelectNextNumbFunDown");
  EXPECT_EQ(st().NumbLevel, 0);
  EXPECT_EQ(st().numb.maps[NumbParams::M][0], 0);
  run("SelectNextNumbFunUp");
  EXPECT_EQ(st().numb.maps[NumbParams::M][0], 7);
  EXPECT_EQ(s.controls.text("NumbFunLevel"), "1");
}

TEST_F(SkyNumbPagesTest, SetUpCanvasClearsTheRecordAndLeavesThePicture) {
  s.controls.setText("NFa", "3");
  run("SelectNextNumbFunUp");
  s.ImageSurface.fill(0x00FF00);
  s.state.V2Color = 0x777777;
  run("ClearHeadedClick");
  EXPECT_EQ(st().NumbLevel, 0);
  EXPECT_EQ(st().numb.maps[NumbParams::A][0], 0);
  EXPECT_EQ(st().numb.colours[1], 0x777777u);
  EXPECT_EQ(s.controls.text("NFa"), kZero);
  EXPECT_EQ(s.controls.text("NFXScale"), "0");
  EXPECT_EQ(s.controls.text("NFGamma"), kZero);
  EXPECT_EQ(count(0x00FF00), 640 * 480);
}

// Files of another size or that cannot be read are reported and change nothing; a garbage
// record of the right size is read, and drawing it stays on the picture.
TEST_F(SkyNumbPagesTest, BadRecordFilesAreReportedAndGarbageStaysOnThePicture) {
  writeFile("short.vls", std::string(100, '\x01'));
  writeFile("long.vls", std::string(321, '\x01'));
  fs::create_directory("folder.vln");
  st().sky.xScale = 5;
  EXPECT_FALSE(SkyLoaderDo(s, "missing.vls"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(SkyLoaderDo(s, "short.vls"));
  EXPECT_FALSE(SkyLoaderDo(s, "long.vls"));
  EXPECT_FALSE(NumbOpen(s, "folder.vln"));
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(
      host.messages[0].text,
      "Failed reading Record File\r\nshort.vls: it has 100 bytes, a Sky file has exactly 320");
  EXPECT_EQ(host.messages[1].text,
            "Failed reading Record File\r\nlong.vls: it is longer than 320 bytes, a Sky file has "
            "exactly 320");
  EXPECT_EQ(host.messages[2].caption, "Open Error");
  EXPECT_EQ(st().sky.xScale, 5);

  // Scales and offsets at the ends of the int range, thresholds and coefficients NaN and
  // infinite, a huge iteration count stopped by a click.
  std::string garbage(616, '\xFF');
  const ExtendedBytes inf = encodeExtended(std::numeric_limits<long double>::infinity());
  for (std::size_t at = 80; at < 600; at += 20) std::memcpy(garbage.data() + at, inf.data(), 10);
  std::memcpy(garbage.data() + 20, "\xFF\xFF\xFF\x7F", 4);
  writeFile("garbage.vln", garbage);
  ASSERT_TRUE(NumbOpen(s, "garbage.vln"));
  clickAtProcessEvents(3);
  run("NFRunClick");
  EXPECT_EQ(s.ImageSurface.width(), 640);
  EXPECT_EQ(s.ImageSurface.height(), 480);
}

}  // namespace
}  // namespace vorlane
