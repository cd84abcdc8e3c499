#include "chaos/Bifurcation.h"

#include <gtest/gtest.h>

#include <set>

#include "chaos/ChaosPagesTestSupport.h"
#include "chaos/PopulationDispatch.h"
#include "core/Rounding.h"

namespace vorlane {
namespace {

using testing::entry256;

class BifurcationTest : public testing::ChaosPagesTest {
 protected:
  void displayEquation(int item,
                       const std::vector<std::pair<const char*, const char*>>& edits = {}) {
    display(population::kEquationGroup, item, "MGPOKClick", edits);
  }
};

TEST_F(BifurcationTest, ModeZeroRatesRunFromTheFirstStepTo415OnA640PixelPicture) {
  usePicture(640, 480, colours::Black);
  displayEquation(0);
  ASSERT_EQ(host.hiddenFX.size(), 640u);
  EXPECT_EQ(host.hiddenFX.front(), "Rate:  0.95500");
  EXPECT_EQ(host.hiddenFX.back(), "Rate:  4.15000");
  EXPECT_EQ(host.processEventsCalls, 640);
  // Beyond r = 4 (column 609 on) the orbit leaves [0, 1] and its column ends after a few
  // dots; before, the columns are full.
  std::vector<int> dots(640);
  countWhere(s.ImageSurface, [&](int x, int y, Colour c) { return y > 30 && c != 0 && ++dots[x]; });
  for (int x = 610; x < 640; ++x) EXPECT_LT(dots[x], 8) << x;
  EXPECT_GT(dots[600], 100);
  EXPECT_EQ(s.state.ImageFileName, kNoFractalPicture);
}

TEST_F(BifurcationTest, InputModesStartOneStepAfterTheEditedRate) {
  struct Case {
    int item;
    const char *r, *d;
    std::vector<std::string> readouts;
  };
  for (const Case& c :
       {Case{2, "3.0", "0.25", {"Rate:  3.25000", "Rate:  3.50000", "Rate:  3.75000"}},
        Case{6, "3.9", "-0.1", {"Rate:  3.80000", "Rate:  3.70000", "Rate:  3.60000"}},
        Case{2, "x", "1", {"Rate:  1.00000", "Rate:  2.00000", "Rate:  3.00000"}},
        Case{1, "9", "9", {"Rate:  3.55050", "Rate:  3.55100", "Rate:  3.55150"}},
        Case{5, "9", "9", {"Rate:  3.55050", "Rate:  3.55100", "Rate:  3.55150"}}}) {
    SCOPED_TRACE(c.item);
    host.hiddenFX.clear();
    usePicture(3, 40, colours::Black);
    displayEquation(c.item, {{population::kRateEdit, c.r}, {population::kStepEdit, c.d}});
    EXPECT_EQ(host.hiddenFX, c.readouts);
  }
  EXPECT_TRUE(host.messages.empty());
}

// Column 0 (r = 0.955) of a 640 x 480 picture: iterates 0 .. 64 are dots in the inverse of
// the background, later ones on the picture in entry n; column 1 starts in the colour the
// last dot of column 0 chose (entry 255).
TEST_F(BifurcationTest, FirstSixtyFiveIteratesOfColumnZeroTakeTheInverseColour) {
  usePicture(640, 480, 0x123456);
  displayEquation(0);
  std::set<int> early, late;
  long double x = 0.5L;
  for (int n = 0; n <= 255; ++n) {
    x = 0.955L * x * (1 - x);
    (n <= 64 ? early : late).insert(479 - rnd(480 * x));
  }
  int checked = 0;
  for (int row : early) {
    if (late.count(row) != 0) continue;
    EXPECT_EQ(s.ImageSurface.at(0, row), complementColour(0x123456)) << row;
    ++checked;
  }
  EXPECT_GT(checked, 20);
  EXPECT_EQ(s.ImageSurface.at(0, 479), entry256(255));
  const long double x1 = 0.96L * 0.5L * 0.5L;
  EXPECT_EQ(s.ImageSurface.at(1, 479 - rnd(480 * x1)), entry256(255));
}

TEST_F(BifurcationTest, TitlesNameTheDiagram) {
  for (const auto& [item, title] :
       {std::pair{0, "Population Bifurcation"}, std::pair{4, "Fiegenbaum Bifurcation"}}) {
    usePicture(640, 480, colours::White);
    displayEquation(item);
    EXPECT_TRUE(
        sameInside(s.ImageSurface, textsOnly({{{10, 10}, title}}), textCell({10, 10}, title)))
        << title;
  }
}

// The scaled diagram puts an iterate x at rate r on row rnd(H - 1 - 3 H x / r): at r = 3.2
// its period-2 orbit (0.5130, 0.7995) ends on rows 248 and 119 of a 480-row picture.
TEST_F(BifurcationTest, ScaledDiagramDividesTheIterateByTheRate) {
  usePicture(1, 480, colours::Black);
  displayEquation(6, {{population::kRateEdit, "3.1"}, {population::kStepEdit, "0.1"}});
  std::vector<int> rows;
  for (int y = 0; y < 480; ++y)
    if (s.ImageSurface.at(0, y) == entry256(255) || s.ImageSurface.at(0, y) == entry256(254))
      rows.push_back(y);
  EXPECT_EQ(rows, (std::vector<int>{119, 248}));
}

TEST_F(BifurcationTest, DisplayWithoutAChoiceOnlyFinishes) {
  usePicture(8, 8, colours::Black);
  s.ImageSurface.canvas().brush.colour = 0x445566;
  s.ImageSurface.canvas().fillRect({0, 0, 8, 8});
  displayEquation(-1);
  EXPECT_EQ(s.ImageSurface.at(3, 3), 0x445566u);
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface));
  EXPECT_TRUE(host.hiddenFX.empty());
}

}  // namespace
}  // namespace vorlane
