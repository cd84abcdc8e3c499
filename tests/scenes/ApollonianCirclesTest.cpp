#include "scenes/ApollonianCircles.h"

#include <gtest/gtest.h>

#include "scenes/SceneTestSupport.h"

namespace vorlane {
namespace {

using testing::kSceneColours16;

class ApollonianCirclesTest : public testing::SceneTest {
 protected:
  Raster picture(const char* levelText) {
    s.controls.setText(iterated_fun::kApollianiaEdit, levelText);
    runCircles(1);
    return s.ImageSurface;
  }
};

// Three start circles, then one circle in their gap and three in each gap it leaves.
TEST_F(ApollonianCirclesTest, EachLevelFillsTheGapsTheLastOneLeft) {
  EXPECT_EQ(ApollonianCircles(s, 1), 3 + 1);
  EXPECT_EQ(ApollonianCircles(s, 2), 3 + 1 + 3);
  EXPECT_EQ(ApollonianCircles(s, 3), 3 + 1 + 3 + 9);
  EXPECT_EQ(ApollonianCircles(s, 8), 3 + (6561 - 1) / 2);
}

// The circles take the colour entries 1, 2, 3, ... in drawing order: level 1 shows entries 1
// to 4, level 2 also 5 to 7; past entry 15 the count goes on from entry 1.
TEST_F(ApollonianCirclesTest, CirclesTakeTheNextColourEntryEachTime) {
  picture("1");
  for (int entry = 1; entry <= 4; ++entry) EXPECT_GT(count(kSceneColours16[entry]), 0) << entry;
  for (int entry = 5; entry <= 15; ++entry) EXPECT_EQ(count(kSceneColours16[entry]), 0) << entry;
  picture("2");
  for (int entry = 5; entry <= 7; ++entry) EXPECT_GT(count(kSceneColours16[entry]), 0) << entry;
  EXPECT_EQ(count(kSceneColours16[8]), 0);
  picture("3");
  EXPECT_EQ(count(kSceneColours16[0]), 0);  // entry 16 is entry 1 again, never entry 0
  EXPECT_GT(count(kSceneColours16[15]), 0);
}

TEST_F(ApollonianCirclesTest, LevelsOutsideOneToEightDrawTheNearestLevel) {
  const Raster one = picture("1");
  const Raster eight = picture("8");
  EXPECT_FALSE(samePixels(one, eight));
  for (const char* below : {"0", "-3"}) EXPECT_TRUE(samePixels(picture(below), one)) << below;
  EXPECT_TRUE(samePixels(picture("12"), eight));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ApollonianCirclesTest, ABadLevelIsReportedAndDrawnAsTheConvertedValue) {
  const Raster two = picture("2");
  EXPECT_TRUE(samePixels(picture("2x"), two));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Error in File data Number: \r\n2\r\n2x");
}

TEST_F(ApollonianCirclesTest, AClickStopsTheDeepestLevel) {
  clickAtProcessEvents(2);
  EXPECT_LT(ApollonianCircles(s, 8), 3 + (6561 - 1) / 2);
  EXPECT_EQ(host.processEventsCalls, 2);
}

}  // namespace
}  // namespace vorlane
