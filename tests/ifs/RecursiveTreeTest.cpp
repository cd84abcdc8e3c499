#include "ifs/RecursiveTree.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "ifs/IfsTestSupport.h"

namespace vorlane {
namespace {

constexpr Colour kTrunk = 0x0000FF, kBand2 = 0x00FF00, kBand3 = 0xFF0000, kTwigs = 0x00FFFF;

class RecursiveTreeTest : public testing::IfsTest {
 protected:
  RecursiveTreeTest() { usePicture(200, 160); }

  // A small tree standing on world y = -60: pixel row 160, rows being counted from
  // 200 div 2, half the width.
  TreeParams smallTree(int level) const {
    TreeParams t;
    t.x = 0;
    t.y = -60;
    t.stemWidth = 8;
    t.stemHeight = 20;
    t.level = level;
    t.colours = {kTrunk, kBand2, kBand3, kTwigs};
    return t;
  }

  std::set<Colour> coloursDrawn() const {
    std::set<Colour> drawn;
    for (const auto& [c, n] : colourCounts())
      if (c != kBackground) drawn.insert(c);
    return drawn;
  }
};

// Level 1 draws the trunk and two branches in the twigs' colour and stops; levels 0 and below
// do the same, a branch being drawn before its level is looked at.
TEST_F(RecursiveTreeTest, LevelsOneAndBelowDrawTheTrunkAndTwoTwigs) {
  DrawTree(s, smallTree(1));
  const Raster levelOne = s.ImageSurface;
  EXPECT_EQ(coloursDrawn(), (std::set<Colour>{kTrunk, kTwigs}));
  // The trunk from world y -60 to -40 at x 0: pixel rows 100 + 60 down to 100 + 40, the
  // centre row taken from the width 200; 8 wide around column 100.
  EXPECT_EQ(s.ImageSurface.at(100, 150), kTrunk);
  EXPECT_EQ(s.ImageSurface.at(97, 150), kTrunk);
  EXPECT_EQ(s.ImageSurface.at(94, 150), kBackground);
  // The twigs lean left (20 degrees from upright) and right (28 degrees).
  int leftTwigs = 0, rightTwigs = 0;
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 200; ++x)
      if (s.ImageSurface.at(x, y) == kTwigs) ++(x < 100 ? leftTwigs : rightTwigs);
  EXPECT_GT(leftTwigs, 0);
  EXPECT_GT(rightTwigs, 0);

  for (int level : {0, -7, std::numeric_limits<int>::min()}) {
    clearPicture();
    DrawTree(s, smallTree(level));
    EXPECT_TRUE(samePixels(s.ImageSurface, levelOne)) << level;
  }
}

// The remaining level m of a branch chooses its colour: below 3 the twigs, then bands up to
// 7 and 11, from 12 on the trunk's colour.
TEST_F(RecursiveTreeTest, TheRemainingLevelChoosesTheColour) {
  const std::pair<int, std::set<Colour>> cases[] = {
      {3, {kTrunk, kTwigs}},
      {4, {kTrunk, kBand3, kTwigs}},
      {9, {kTrunk, kBand2, kBand3, kTwigs}},
  };
  for (const auto& [level, colours] : cases) {
    clearPicture();
    TreeParams t = smallTree(level);
    t.stemWidth = 30;  // wide enough that no band is hidden under the later ones
    DrawTree(s, t);
    EXPECT_EQ(coloursDrawn(), colours) << level;
  }
}

// A tree too deep to finish is stopped by a click; wild values draw what falls on the picture
// and nothing else.
TEST_F(RecursiveTreeTest, DeepTreesStopOnAClickAndWildValuesStayOnThePicture) {
  clickAtProcessEvents(1);
  DrawTree(s, smallTree(std::numeric_limits<int>::max()));
  EXPECT_EQ(host.processEventsCalls, 1);

  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  for (long double alpha : {0.0L, -0.5L, nan, 1e-300L}) {
    TreeParams t = smallTree(12);
    t.leftAlpha = alpha;
    t.rightAlpha = -alpha;
    t.stemWidth = std::numeric_limits<int>::max();
    DrawTree(s, t);
    EXPECT_EQ(s.ImageSurface.width(), 200);
    EXPECT_EQ(s.ImageSurface.height(), 160);
  }
}

}  // namespace
}  // namespace vorlane
