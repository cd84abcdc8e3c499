// The members' own rules: the edge cases their descriptions single out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "curves/CurvesDispatch.h"
#include "curves/CurvesTestSupport.h"
#include "curves/PeanoCurves.h"
#include "curves/SnowCurves.h"

namespace vorlane {
namespace {

using namespace curves;
using testing::curveEntry16;
using testing::kCurveBackground;
using testing::lengthOf;

// The fixture adds nothing to CurvesTest, which supplies the session, host, draw, recordedLines,
// pixelsOf and showsText used below.
class CurveMembersTest : public testing::CurvesTest {};

// The lengths are sorted in ascending order, so tests can compare them by size whatever order the
// lines were drawn in.
std::vector<double> sortedLengths(const std::vector<std::pair<Point, Point>>& lines) {
  std::vector<double> lengths;
  for (const auto& line : lines) lengths.push_back(lengthOf(line));
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

// 12 lines at level 1 and 36 at level 2: each level multiplies the line count by three.
TEST_F(CurveMembersTest, VonKoch3DrawsThreeLinesPerSideAndLevel) {
  EXPECT_EQ(draw(kVonKochGroup, 3, 1), std::vector<long long>{12});
  EXPECT_EQ(draw(kVonKochGroup, 3, 2), std::vector<long long>{36});
}

// Every segment of a generator at level 1 is one step long: its side over the member's
// divisor. A wrong turn in a program would leave its last segment (up to P2) another length.
TEST_F(CurveMembersTest, EverySegmentOfAGeneratorIsOneStepLong) {
  // The divisor is the ratio of a side's straight length to one step. For example, item 0 has 4
  // segments per side, each a third of the side. The 1.5 pixel tolerance allows for line ends that
  // land on whole pixels.
  struct Case {
    int item;
    int segments;  // per side
    double divisor;
  };
  for (const Case& c :
       {Case{0, 4, 3}, Case{1, 3, std::sqrt(7.0)}, Case{2, 8, 4}, Case{3, 3, std::sqrt(5.0)},
        Case{4, 8, 4}, Case{5, 18, 6}, Case{6, 32, 8}, Case{7, 50, 10}}) {
    SCOPED_TRACE(c.item);
    const auto lines = recordedLines(kVonKochGroup, c.item, 1);
    ASSERT_EQ(lines.size() % c.segments, 0u);
    // The lines for one side are c.segments consecutive entries. The side's length is taken from
    // the start of its first line to the end of its last.
    for (std::size_t side = 0; side < lines.size(); side += c.segments) {
      const double step =
          lengthOf({lines[side].first, lines[side + c.segments - 1].second}) / c.divisor;
      for (int i = 0; i < c.segments; ++i)
        EXPECT_NEAR(lengthOf(lines[side + i]), step, 1.5) << side + i;
    }
  }
}

TEST_F(CurveMembersTest, HilbertAtLevelTwoDrawsFifteenLines) {
  // Level 2 draws 15 lines: a walk through 16 points needs one line fewer.
  EXPECT_EQ(draw(kHilbertGroup, 0, 2), std::vector<long long>{15});
}

// Level 1 is three lines that join the corners of a 240 pixel square, open on its right side.
TEST_F(CurveMembersTest, Hilbert2AtLevelOneIsACupThroughItsFourCorners) {
  const auto lines = recordedLines(kHilbertGroup, 1, 1);
  const std::vector<std::pair<Point, Point>> expected{
      {{440, 120}, {200, 120}}, {{200, 120}, {200, 360}}, {{200, 360}, {440, 360}}};
  EXPECT_EQ(lines, expected);
}

TEST_F(CurveMembersTest, Hilbert3DStopsAtLevelThree) {
  // Asking for level 8 draws 511 lines, 8^3 - 1, and the label in entry 3's colour reads level 3.
  EXPECT_EQ(draw(kHilbertGroup, 2, 8), std::vector<long long>{511});
  s.ImageSurface.canvas().font.colour = curveEntry16(3);
  EXPECT_TRUE(showsText({10, 10}, "Hilbert 3D Level: 3"));
}

// 7^3 = 343 lines at level 3. Level 8 is held at 5, giving 7^5 = 16807 lines.
TEST_F(CurveMembersTest, PolyaGosperDrawsSevenTimesSevenTimesSevenLinesAtLevelThree) {
  EXPECT_EQ(draw(kCesaroSnowGroup, 4, 3), std::vector<long long>{343});
  // A fixed level outside 3..5 is held there.
  EXPECT_EQ(draw(kCesaroSnowGroup, 4, 8), std::vector<long long>{16807});
}

// The caller goes on with the vertices its last sub-step left behind, so after the first
// sub-step everything stays within the first piece's tiny corner.
TEST_F(CurveMembersTest, PolyaGosperFollowsTheSharedList) {
  // Every line stays within a band less than 60 pixels wide.
  const auto lines = recordedLines(kCesaroSnowGroup, 4, 3);
  ASSERT_EQ(lines.size(), 343u);
  int left = 640, right = 0;
  for (const auto& [from, to] : lines) {
    left = std::min({left, from.x, to.x});
    right = std::max({right, from.x, to.x});
  }
  EXPECT_LT(right - left, 60) << "a fifth of the initiator";
}

TEST_F(CurveMembersTest, Snow7AtLevelOneIsHalfAHexagonBackToItsBase) {
  const auto lines = recordedLines(kCesaroSnowGroup, 5, 1);
  ASSERT_EQ(lines.size(), 7u);
  const std::vector<double> lengths = sortedLengths(lines);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(lengths[i], 100, 1.5) << i;
  EXPECT_NEAR(lengths[6], 300 / std::sqrt(3.0), 1.5);
  EXPECT_EQ(lines[5].first.y, 240 + 50) << "vertices 5 and 6 lie on the base";
  EXPECT_EQ(lines[5].second.y, 240 + 50);
}

TEST_F(CurveMembersTest, Snow13AtLevelOneDrawsThirteenLinesInTwoSizes) {
  const std::vector<double> lengths = sortedLengths(recordedLines(kCesaroSnowGroup, 7, 1));
  ASSERT_EQ(lengths.size(), 13u);
  // small is 300 / (3 * sqrt 3), about 57.7. Every line must be one of the two lengths, and both
  // lengths must appear.
  const double small = 300 / (3 * std::sqrt(3.0));
  const long long shortOnes = std::count_if(lengths.begin(), lengths.end(),
                                            [&](double l) { return std::abs(l - small) < 1.5; });
  const long long longOnes = std::count_if(lengths.begin(), lengths.end(),
                                           [](double l) { return std::abs(l - 100) < 1.5; });
  EXPECT_EQ(shortOnes + longOnes, 13);
  EXPECT_GT(shortOnes, 0);
  EXPECT_GT(longOnes, 0);
}

TEST_F(CurveMembersTest, Snow13VerticesOnAUnitSegment) {
  const std::array<CurvePoint, 14> expected{{{0, 0},
                                             {0.1667L, 0.2887L},
                                             {0.3333L, 0.5774L},
                                             {0.6667L, 0.5774L},
                                             {0.8333L, 0.2887L},
                                             {0.6667L, 0.3849L},
                                             {0.5L, 0.4811L},
                                             {0.3333L, 0.3849L},
                                             {0.3333L, 0.1925L},
                                             {0.6667L, 0.1925L},
                                             {0.5L, 0.0962L},
                                             {0.3333L, 0},
                                             {0.6667L, 0},
                                             {1, 0}}};
  // sweepStep runs on the unit segment from 0, 0 to 1, 0 and returns 13 segments. Its 14 vertices,
  // the start included, are checked to four decimals.
  CurveTurtle t;
  CurvePoint v[kMaxCurveVertices];
  ASSERT_EQ(sweepStep(Sweep::Snow13, t, {{0, 0}, {1, 0}, 1, 13}, v), 13);
  for (int i = 0; i <= 13; ++i) {
    EXPECT_NEAR(static_cast<double>(v[i].x), static_cast<double>(expected[i].x), 1e-4) << i;
    EXPECT_NEAR(static_cast<double>(v[i].y), static_cast<double>(expected[i].y), 1e-4) << i;
  }
}

// Types 1 and 2 mirror the step, 2 and 3 walk it from P2 back to P1.
TEST_F(CurveMembersTest, OrientationTypesMirrorAndReverseASweepStep) {
  // plain is the step in type 0. Each turned step is mapped back before it is compared, index by
  // index. Reversing sets x to 1 - x, and y is negated when exactly one of mirroring and reversing
  // applies, since each of them flips y once.
  CurveTurtle t;
  CurvePoint plain[kMaxCurveVertices], turned[kMaxCurveVertices];
  sweepStep(Sweep::Snow7, t, {{0, 0}, {1, 0}, 1, 0}, plain);
  struct Case {
    int type;
    bool mirrored, reversed;
  };
  for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{3, false, true}}) {
    SCOPED_TRACE(c.type);
    sweepStep(Sweep::Snow7, t, {{0, 0}, {1, 0}, 1, c.type}, turned);
    for (int i = 0; i <= 7; ++i) {
      // Reversing turns the step half round about the segment's middle.
      const double x = static_cast<double>(c.reversed ? 1 - turned[i].x : turned[i].x);
      const double y = static_cast<double>(turned[i].y) * (c.reversed != c.mirrored ? -1 : 1);
      EXPECT_NEAR(x, static_cast<double>(plain[i].x), 1e-6) << i;
      EXPECT_NEAR(y, static_cast<double>(plain[i].y), 1e-6) << i;
    }
  }
}

TEST_F(CurveMembersTest, PeanoModifiedWalkVerticesInEighteenths) {
  const int expected[19][2] = {{0, 0},   {1, 0},   {4, 0},   {5, 1},  {5, 5},  {6, 6},  {10, 6},
                               {11, 5},  {11, 1},  {10, 0},  {6, 0},  {5, -1}, {5, -5}, {6, -6},
                               {10, -6}, {11, -5}, {11, -1}, {12, 0}, {16, 0}};
  // The walk from 0 to 18 along x returns 18 segments. Vertices 1 to 18 are compared with the
  // table; the start vertex is not checked.
  CurveTurtle t;
  CurvePoint v[kMaxCurveVertices];
  ASSERT_EQ(peanoModifiedWalk(t, {0, 0}, {18, 0}, v), 18);
  for (int i = 1; i <= 18; ++i) {
    EXPECT_NEAR(static_cast<double>(v[i].x), expected[i][0], 1e-5) << i;
    EXPECT_NEAR(static_cast<double>(v[i].y), expected[i][1], 1e-5) << i;
  }
}

TEST_F(CurveMembersTest, PeanoModifiedAtLevelOneIsDrawnAsLevelTwoFromTheInitiatorsStart) {
  // Level 1 is drawn as level 2: 9 * 18 = 162 lines, beginning at 320, 440. Each line starts where
  // the one before it ended, and the label reads level 2.
  const auto lines = recordedLines(kPeanoGroup, 1, 1);
  ASSERT_EQ(lines.size(), 9u * 18);
  EXPECT_EQ(lines.front().first, (Point{320, 440}));
  for (std::size_t i = 1; i < lines.size(); ++i)
    ASSERT_EQ(lines[i].first, lines[i - 1].second) << "one connected walk, line " << i;
  s.ImageSurface.canvas().font.colour = curveEntry16(2);
  EXPECT_TRUE(showsText({10, 10}, "Peano Modified Level: 2"));
}

// Fixed level 3 is drawn doubled, as level 6: 2 * 32 = 64 lines in entry 4's colour, with the
// label reading level 6.
TEST_F(CurveMembersTest, CesaroDrawsAFixedLevelDoubledAndSaysSo) {
  EXPECT_EQ(draw(kCesaroSnowGroup, 0, 3), std::vector<long long>{2 * 32});
  EXPECT_GT(pixelsOf(curveEntry16(4)), 0) << "a fixed level is drawn in entry 4";
  s.ImageSurface.canvas().font.colour = curveEntry16(4);
  EXPECT_TRUE(showsText({10, 10}, "Cesaro Level: 6"));
}

// entries holds one palette entry per picture the host was shown at a wait. When there are no
// waits, it holds a single entry for the final surface.
struct ColourCase {
  const char* group;
  int item, level;
  std::vector<int> entries;  // of the pen in each drawing, or of the last only
  const char* name;
};

// Each drawing's pen colour, seen in the picture at its wait (or at the end).
TEST_F(CurveMembersTest, EachMemberDrawsInItsColours) {
  const ColourCase cases[] = {
      {kVonKochGroup, 0, 2, {4}, "Snowflake, fixed: entry 4, then a wait"},
      {kVonKochGroup, 0, 0, {4}, "Snowflake, automatic: the level's entry, no waits"},
      {kPeanoGroup, 0, 0, {4, 5, 6, 7}, "Peano, automatic: entries 4 to 7"},
      {kPeanoGroup, 0, 3, {3}, "Peano, fixed: the level's entry"},
      {kCesaroSnowGroup, 1, 0, {4, 5, 6, 7}, "Cesaro MD, automatic"},
      {kCesaroSnowGroup, 2, 3, {6}, "Cesaro x2: the doubled level's entry"},
      {kCesaroSnowGroup, 2, 8, {15}, "Cesaro x2 at level 8: the last entry"},
      {kHilbertGroup, 1, 0, {1, 2, 3, 4}, "Hilbert 2, automatic"},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.name);
    host.views.clear();
    draw(c.group, c.item, c.level);
    std::vector<Raster> pictures = host.views;
    // A member with no waits leaves host.views empty, so the finished surface stands in as the
    // only picture.
    if (pictures.empty()) pictures.push_back(s.ImageSurface);
    ASSERT_EQ(pictures.size(), c.entries.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      s.ImageSurface.assign(pictures[i]);
      for (int k = 0; k < 16; ++k)
        EXPECT_EQ(pixelsOf(curveEntry16(k)) > 0, k == c.entries[i])
            << "drawing " << i << ", entry " << k;
    }
  }
}

TEST_F(CurveMembersTest, TwinDragonDrawsThereAndBackInTwoShades) {
  // At level 4 both shades appear: 255 - 16, 255, 255 and 155 - 16, 155, 155. The label is drawn
  // in the darker shade.
  draw(kDragonGroup, 1, 4);
  EXPECT_GT(pixelsOf(composeColour(255 - 16, 255, 255)), 0);
  EXPECT_GT(pixelsOf(composeColour(155 - 16, 155, 155)), 0);
  s.ImageSurface.canvas().font.colour = composeColour(155 - 16, 155, 155);
  EXPECT_TRUE(showsText({320, 10}, "Twin Dragon Level: 4"));
}

TEST_F(CurveMembersTest, TheGasketsFirstInnerTriangleHasItsTopEdgeAtRow223) {
  // At level 1, row 223 is in the pen colour all the way from x 200 to 440, while rows 222 and 224
  // at x 250 are background.
  draw(kSierpinskiGroup, 2, 1);
  const Colour pen = curveEntry16(1);
  for (int x = 200; x <= 440; ++x) ASSERT_EQ(s.ImageSurface.at(x, 223), pen) << x;
  EXPECT_EQ(s.ImageSurface.at(250, 222), kCurveBackground);
  EXPECT_EQ(s.ImageSurface.at(250, 224), kCurveBackground);
}

// The removed middle cells are filled with the background, the rest of the box with the pen.
TEST_F(CurveMembersTest, TheSierpinskiBoxShowsItsHoles) {
  // At level 1, the cell around 320, 175 is background, while the corner cell and the bottom
  // middle cell are in the pen colour. The label sits at the bottom left.
  draw(kSierpinskiGroup, 1, 1);
  const Colour pen = curveEntry16(1);
  EXPECT_EQ(s.ImageSurface.at(320, 175), kCurveBackground) << "the middle cell";
  EXPECT_EQ(s.ImageSurface.at(110, 325), pen) << "a corner cell";
  EXPECT_EQ(s.ImageSurface.at(100 + 146 + 5, 335 - 5), pen) << "the bottom middle cell";
  s.ImageSurface.canvas().font.colour = pen;
  EXPECT_TRUE(showsText({10, 470}, "Sierpinski Box Level: 1"));
}

// Pass k of the automatic series shows 2^k segments and is labelled k + 2.
TEST_F(CurveMembersTest, TheDragonsAutomaticSeriesDoublesItsSegments) {
  // There are 13 counts: the start line, then 2^k lines on pass k for k from 1 to 12. The last
  // view carries label 12 + 2 = 14, drawn in the complement of the background.
  const std::vector<long long> lines = draw(kDragonGroup, 0, 0);
  ASSERT_EQ(lines.size(), 13u) << "the start line, then twelve passes";
  EXPECT_EQ(lines[0], 1);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(lines[k], 1LL << k) << k;
  ASSERT_EQ(host.views.size(), 12u);
  s.ImageSurface.assign(host.views.back());
  s.ImageSurface.canvas().font.colour = complementColour(kCurveBackground);
  EXPECT_TRUE(showsText({1, 10}, "Fractal Dragon Curve Level: 14"));
}

// A fixed level is the picture of the series with that label.
TEST_F(CurveMembersTest, AFixedDragonLevelIsTheSeriesPictureOfThatLabel) {
  draw(kDragonGroup, 0, 0);
  // Views[2] is pass 3, labelled 5, with 2^3 = 8 lines. Fixed level 5 ends with 8 lines and
  // exactly those pixels.
  const Raster labelledFive = host.views[2];
  const std::vector<long long> lines = draw(kDragonGroup, 0, 5);
  EXPECT_EQ(lines.back(), 8);
  EXPECT_TRUE(samePixels(s.ImageSurface, labelledFive));
}

}  // namespace
}  // namespace vorlane
