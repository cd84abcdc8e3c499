/*
 * Tests two views of the population page's equation group, reading the rate readouts and the
 * colours left on the picture below the title.
 */
#include "chaos/MalthusianFlux.h"

#include <gtest/gtest.h>

#include <set>

#include "chaos/ChaosPagesTestSupport.h"
#include "chaos/PopulationDispatch.h"

namespace vorlane {
namespace {

using testing::entry16;
using testing::entry256;

class MalthusianFluxTest : public testing::ChaosPagesTest {
 protected:
  // Below the title.
  std::set<Colour> coloursUsed() const {
    std::set<Colour> used;
    for (int y = 30; y < s.ImageSurface.height(); ++y)
      for (int x = 0; x < s.ImageSurface.width(); ++x) used.insert(s.ImageSurface.at(x, y));
    return used;
  }
};

// Item 7 steps the rate by 0.01 from 2.31 to 3.81, which is 151 readouts, each drawn in the next
// entry of the 256 set; entry 151 is the last rate.
TEST_F(MalthusianFluxTest, ViewOneDrawsRates231To381InEntries1To151) {
  usePicture(640, 480, colours::Black);
  display(population::kEquationGroup, 7, "MGPOKClick");
  ASSERT_EQ(host.hiddenFX.size(), 151u);
  EXPECT_EQ(host.hiddenFX.front(), "Rate:  2.31000");
  EXPECT_EQ(host.hiddenFX.back(), "Rate:  3.81000");
  for (Colour c : coloursUsed()) {
    if (c == colours::Black) continue;
    const auto k = testing::entryOf256(c);
    ASSERT_TRUE(k.has_value()) << std::hex << c;
    EXPECT_GE(*k, 1);
    EXPECT_LE(*k, 151);
  }
  EXPECT_EQ(coloursUsed().count(entry256(151)), 1u);
}

// Item 8 stops at 3.80 after 150 rates and draws in the 16-colour set, where it uses entries 0 and
// 1 but never 15.
TEST_F(MalthusianFluxTest, ViewTwoNeverDrawsInEntry15AndEndsWithEntry0) {
  usePicture(640, 480, colours::Black);
  display(population::kEquationGroup, 8, "MGPOKClick");
  ASSERT_EQ(host.hiddenFX.size(), 150u);
  EXPECT_EQ(host.hiddenFX.front(), "Rate:  2.31000");
  EXPECT_EQ(host.hiddenFX.back(), "Rate:  3.80000");
  const std::set<Colour> used = coloursUsed();
  EXPECT_EQ(used.count(entry16(15)), 0u);
  EXPECT_EQ(used.count(entry16(0)), 1u);
  EXPECT_EQ(used.count(entry16(1)), 1u);
}

}  // namespace
}  // namespace vorlane
