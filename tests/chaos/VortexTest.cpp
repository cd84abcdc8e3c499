/*
 * Tests the colour chain a Vortex hit follows, then the first view of a VortexAttractor run on
 * black and on white, with the pixels inside the titles left out of the checks.
 */
#include "chaos/Vortex.h"

#include <gtest/gtest.h>

#include <set>

#include "chaos/ChaosTestSupport.h"
#include "core/RenderFrame.h"

namespace vorlane {
namespace {

using testing::ChaosTest;
using testing::inside;

// Applies the chain step once per hit, so afterHits(c, 0) returns c.
Colour afterHits(Colour c, int hits) {
  for (int i = 0; i < hits; ++i) c = nextVortexColour(c);
  return c;
}

// From black, twelve hits climb to white, and white then holds for any number of further hits.
TEST(VortexChainTest, BlackCountsItsHitsUpToWhite) {
  struct Case {
    int hits;
    Colour colour;  // 0x00BBGGRR
  };
  for (const Case& c : {Case{1, 0xFF0000}, Case{2, 0xFF00FF}, Case{3, 0x008000}, Case{4, 0x000080},
                        Case{5, 0x008080}, Case{6, 0x800000}, Case{7, 0x800080}, Case{8, 0x0000FF},
                        Case{9, 0x00FF00}, Case{10, 0xFFFF00}, Case{11, 0x00FFFF},
                        Case{12, 0xFFFFFF}, Case{13, 0xFFFFFF}, Case{40, 0xFFFFFF}}) {
    EXPECT_EQ(afterHits(colours::Black, c.hits), c.colour) << c.hits << " hits";
  }
}

// A colour off the chain jumps straight to white. Values with the top byte set come back
// unchanged.
TEST(VortexChainTest, OtherColoursTurnWhiteAndNoColourStaysAsItIs) {
  EXPECT_EQ(nextVortexColour(colours::White), colours::White);
  EXPECT_EQ(nextVortexColour(colours::Yellow), colours::White);
  EXPECT_EQ(nextVortexColour(0x123456), colours::White);
  EXPECT_EQ(nextVortexColour(0xFFFFFFFF), 0xFFFFFFFFu);
  EXPECT_EQ(nextVortexColour(0x80000001), 0x80000001u);
}

class VortexRunTest : public ChaosTest {
 protected:
  // The first view, and the box its two titles take.
  Raster firstView(Colour background, Rect& titles) {
    usePicture(120, 90, background);
    VortexAttractor(s);
    const Rect a = textBox({10, 10}, "Vortex"), b = textBox({10, 30}, "Vertical");
    titles = {a.left, a.top, std::max(a.right, b.right), b.bottom};
    EXPECT_EQ(host.views.size(), 1u);
    EXPECT_EQ(s.state.ImageFileName, "A_VORTEX000.BMP");
    return host.views.at(0);
  }
};

// Every colour seen outside the titles must be a step of the chain, and the first two steps and
// white must all occur.
TEST_F(VortexRunTest, OnBlackEveryHitPixelShowsItsCountInTheChain) {
  Rect titles;
  const Raster view = firstView(colours::Black, titles);
  std::set<Colour> chain;
  for (int hits = 0; hits <= 12; ++hits) chain.insert(afterHits(colours::Black, hits));
  std::set<Colour> seen;
  for (int y = 0; y < view.height(); ++y)
    for (int x = 0; x < view.width(); ++x)
      if (!inside(titles, x, y)) seen.insert(view.at(x, y));
  for (Colour c : seen) EXPECT_TRUE(chain.contains(c)) << std::hex << c;
  // 0xFF0000 is one hit, 0xFF00FF is two, and 0xFFFFFF is twelve or more.
  for (Colour c : {0xFF0000u, 0xFF00FFu, 0xFFFFFFu}) EXPECT_TRUE(seen.contains(c)) << std::hex << c;
}

// On white the chain cannot move, so only the titles may differ from white.
TEST_F(VortexRunTest, OnWhiteEveryHitPixelStaysWhite) {
  Rect titles;
  const Raster view = firstView(colours::White, titles);
  const int notWhite = countWhere(
      view, [&](int x, int y, Colour c) { return !inside(titles, x, y) && c != colours::White; });
  EXPECT_EQ(notWhite, 0);
  EXPECT_FALSE(samePixels(view, s.ImageSurface)) << "the second view shows other titles";
}

}  // namespace
}  // namespace vorlane
