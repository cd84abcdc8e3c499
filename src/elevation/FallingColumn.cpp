/*
 * Animates a ray-cast landscape over a small repeating height map. The tables are built once and a
 * random viewpoint is chosen. Then each frame drifts the slopes or turns the heading, and casts
 * one ray per picture row. Each ray fills its view lines with ground colours from the lowest line
 * upwards, and sky colours for the rest. The slope table T changes from frame to frame, so each
 * frame starts from the previous one's state.
 */
#include "elevation/FallingColumn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/NumberText.h"
#include "core/Random.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

constexpr int kRows = 512;
constexpr int kLines = 256;  // view lines of a row, one picture column each
constexpr int kFirstColumn = 120;
constexpr int kRaySteps = 256;
constexpr int kQuarterTurn = 256;  // in the units of S
constexpr int kSlopeTop = 30000;
constexpr int kSlopeBottom = -29999;

int wrapHeading(int heading) {
  // S has 2048 entries. The mask also wraps negative headings: -32 becomes 2016.
  return heading & 2047;
}

void addToSlopes(ColumnTables& t, int amount) {
  // Shifts every view line at once, which tilts the whole view up or down.
  for (std::int32_t& slope : t.T) slope += amount;
}

Colour groundColour(const Session& s, int height, std::int32_t slope) {
  // Height 120 with slope 0 gives 4 * 20 + 64 = 144. Steeper lines and higher ground pick later
  // entries, clamped to 0..255.
  return s.state.Colors256.entry(std::clamp(4 * (height - 100) + (slope >> 9) + 64, 0, 255));
}

Colour skyColour(const Session& s, std::int32_t slope) {
  // A slope of 25600 gives 255 - 100 = 155, so higher lines get lower entries.
  return s.state.Colors256.entry(std::clamp(255 - (slope >> 8), 0, 255));
}

}  // namespace

ColumnTables makeColumnTables() {
  ColumnTables t;
  const long double pi = std::numbers::pi_v<long double>;
  // 1024 entries make a turn, so S[n + 256] is the cosine of S[n].
  for (int n = 0; n < 2048; ++n) t.S[n] = rnd(32767 * std::sin(n * pi / 512));
  // The lines run from -pi/12 (T[0] about -8780) up to just under pi/4 (T[255] about 32500).
  for (int n = 0; n < 256; ++n) t.T[n] = rnd(32767 * std::tan((n - 64) * pi / 768));
  for (int a = 0; a < 128; ++a)
    for (int b = 0; b < 128; ++b) {
      // The sum lies within about ±49150, so the shift gives -12..11 and the heights 108..131.
      // Entries with a or b of 128 or more stay 0.
      const std::int32_t sum = t.S[(21 * b - 12) & 2047] + t.S[(31 * a + 296) & 2047] / 2;
      t.M[a][b] = static_cast<std::uint8_t>((sum >> 12) + 120);
    }
  return t;
}

ColumnViewpoint chooseViewpoint(Random& random) {
  ColumnViewpoint v;
  v.x = 50 + static_cast<int>(random.R(29));
  v.y = 50 + static_cast<int>(random.R(29));
  v.height = 125 + static_cast<int>(random.R(10));
  v.heading = static_cast<int>(random.R(2047));
  return v;
}

void changeColumnView(ColumnTables& t, ColumnViewpoint& view, Random& random) {
  const int drift = static_cast<int>(random.R(500));
  // Slopes drift downward only while the top slope is at least 30000 and the bottom one is not
  // below -29999.
  const bool high = t.T[255] >= kSlopeTop && t.T[0] >= kSlopeBottom;
  addToSlopes(t, high ? -drift : drift);
  switch (random.R(4)) {
    case 0:
      if (t.T[255] < kSlopeTop) addToSlopes(t, 500);
      break;
    case 1:
      if (t.T[0] >= kSlopeBottom) addToSlopes(t, -100);
      break;
    case 2:
      view.heading = wrapHeading(view.heading - 32);
      break;
    default:
      view.heading = wrapHeading(view.heading + 32);
      break;
  }
}

void drawColumnFrame(Session& s, const ColumnTables& t, const ColumnViewpoint& view) {
  Raster& picture = s.ImageSurface;
  const int rows = std::min(kRows, picture.height());
  const int lines = std::clamp(picture.width() - kFirstColumn, 0, kLines);
  for (int row = 0; row < rows; ++row) {
    s.host.setHiddenFX("FX: " + intToText(row));
    // Offsets span 256 units from the first row to the last, a quarter turn of view across the
    // picture.
    const int angle = wrapHeading(view.heading + div(row - kRows / 2, 2));
    // Adding a quarter turn to the angle turns the sine table into the cosine.
    const long double dx = t.S[wrapHeading(angle + kQuarterTurn)] / 32767.0L;
    const long double dy = t.S[angle] / 32767.0L;
    long double distance = 0, step = 1;
    int line = 0;
    for (int k = 0; k < kRaySteps && line < kLines; ++k) {
      distance += step;
      step += 1.0L / 32;
      // The mask wraps the ray around the 256 x 256 map, so the terrain repeats.
      const int a = static_cast<int>(std::floor(view.x + dx * distance)) & 255;
      const int b = static_cast<int>(std::floor(view.y + dy * distance)) & 255;
      const int height = t.M[a][b];
      // Scaled like T: ground 10 below the eye at distance 10 gives -32767.
      const long double groundSlope = (height - view.height) * 32767.0L / distance;
      // The lines rise in slope, and `line` carries over from step to step. Nearer ground
      // therefore claims the low lines, and farther ground can only colour lines above them. Lines
      // past a narrow picture are counted but not drawn.
      for (; line < kLines && t.T[line] <= groundSlope; ++line)
        if (line < lines) picture.put(kFirstColumn + line, row, groundColour(s, height, t.T[line]));
    }
    // Lines that no ground reached are sky.
    for (; line < lines; ++line) picture.put(kFirstColumn + line, row, skyColour(s, t.T[line]));
  }
}

long long FallingColumn(Session& s) {
  ClickStopLoop loop(s);
  s.host.setHiddenFX("FX:   22");
  ColumnTables tables = makeColumnTables();
  ColumnViewpoint view = chooseViewpoint(s.random);
  long long frames = 0;
  do {
    // The view changes before every frame, the first one included.
    changeColumnView(tables, view, s.random);
    drawColumnFrame(s, tables, view);
    ++frames;
    s.host.setHiddenFX("FX: ");
    s.host.pictureChanged();
  } while (loop.keepGoing());
  return frames;
}

}  // namespace vorlane
