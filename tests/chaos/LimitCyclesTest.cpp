#include "chaos/LimitCycles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chaos/ChaosTestSupport.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"

namespace vorlane {
namespace {

using testing::entry256;

// The three oscillators written out once more, to follow where each colour's last dot goes.
struct Oscillator {
  long double x = 0, y = 0, t = 1;
  int which;

  void step() {
    const long double dt = 0.004L;
    long double dx = y, dy = 0;
    if (which == 0) dy = y - y * y * y / 3 - x + std::cos(t);
    if (which == 1) dy = -(x + (3 * (x * x) - 1) * y) + 0.55L * std::sin(1.0L);
    if (which == 2) {
      dx = 1 - 4 * x + x * x * y;
      dy = 3 * x - x * x * y;
    }
    x += dx * dt;
    y += dy * dt;
    t += dt;
  }
};

// Where the last dot of each colour of the chosen sections lands on a 640 x 480 picture.
std::vector<Point> lastDotsOfEachColour(int which) {
  std::vector<Point> dots;
  for (int section = 0; section < 3; ++section) {
    if (which != 3 && which != section) continue;
    Oscillator o{.which = section};
    for (int k = 1; k <= 255; ++k) {
      for (int i = 0; i < 250; ++i) o.step();
      dots.push_back({rnd(o.x / (12.8L / 320)) + 320, 240 - rnd(o.y / (9.6L / 240))});
    }
  }
  return dots;
}

class LimitCyclesTest : public testing::ChaosTest {
 protected:
  LimitCyclesTest() {
    usePicture(640, 480, colours::Black);
    BeginRender(s);
  }
};

// Events are processed before each colour and once at the end; by then the colour before
// has drawn its 250 dots, the last of them on top.
TEST_F(LimitCyclesTest, EveryColourDraws250StepsOfItsSections) {
  for (int which : {0, 1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "item " << which);
    host.processEventsCalls = 0;
    BeginRender(s);
    const std::vector<Point> expected = lastDotsOfEachColour(which);
    int checked = 0;
    host.onProcessEvents = [&] {
      const int done = host.processEventsCalls - 2;  // colours drawn completely so far
      if (done < 0) return;
      const Point p = expected.at(static_cast<std::size_t>(done));
      EXPECT_EQ(s.ImageSurface.canvas().pixel(p.x, p.y), entry256(done % 255 + 1))
          << "colour " << done % 255 + 1 << " of section " << done / 255;
      ++checked;
    };
    LimitCycles(s, which);
    EXPECT_EQ(checked, static_cast<int>(expected.size()));
    EXPECT_EQ(s.state.ImageFileName, "A_LIMIT_000.BMP");
  }
}

TEST_F(LimitCyclesTest, TheFirstBrusselatorDotLandsOnTheCentre) {
  // After the first colour's 250 steps, before the second colour starts.
  atProcessEvents(2, [&] { EXPECT_EQ(s.ImageSurface.at(320, 240), entry256(1)); });
  LimitCycles(s, 2);
  EXPECT_EQ(s.ImageSurface.at(320, 240), entry256(1));
}

TEST_F(LimitCyclesTest, AllThreeInOneTitlesEachSectionAtItsHeight) {
  LimitCycles(s, 3);
  const Raster titles = textsOnly(
      {{{10, 50}, "Rayleigh"}, {{10, 30}, "Van der Pol Oscillator"}, {{10, 10}, "Brusselator"}});
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(s.ImageSurface.at(x, y), titles.at(x, y)) << x << "," << y;
  ASSERT_EQ(host.hiddenFX.size(), 3u * 255 + 1);
  const char* readouts[] = {"HiddenFX Rayleigh", "HiddenFX Van der Pol Oscillator",
                            "HiddenFX Brusselator"};
  for (std::size_t i = 0; i < 3 * 255; ++i) ASSERT_EQ(host.hiddenFX[i], readouts[i / 255]) << i;
  EXPECT_EQ(host.hiddenFX.back(), "HiddenFX");
}

}  // namespace
}  // namespace vorlane
