/*
 * Draws chaos games. play starts one point at a pixel drawn from the session's random source. It
 * then applies a move chosen at random on each step and plots in the complement of the background
 * colour once the early steps are past. PointRun supplies the picture, the per-step random source
 * and the stop on a click. The moves work on 32-bit coordinates that wrap. The public functions
 * put a title either before or after the points.
 */
#include "ifs/ChaosGames.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/Canvas.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "ifs/PointRun.h"

namespace vorlane {

namespace {

// Steps 0 to 20 move the point without drawing it, so the first plotted point is the result of the
// 22nd move and the path from the random start is not shown.
constexpr int kFirstPlotted = 21;

// The games' integer arithmetic is 32-bit and wraps (a level below 3 lets the points run
// away, off the picture).
std::int32_t wrapped(std::int64_t v) {
  // Keeps the low 32 bits as a signed value; for example 2^31 becomes -2^31.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}
std::int32_t plus(std::int32_t a, std::int64_t b) {
  // The sum is taken in 64 bits first, so the int32 addition itself never overflows; only the wrap
  // decides the result.
  return wrapped(a + b);
}
std::int32_t twice(std::int32_t a) {
  return wrapped(std::int64_t{a} * 2);
}

struct GamePoint {
  std::int32_t x, y;
};

// Plays the game's steps from a random pixel; a click on the picture ends it early.
template <class Move>
void play(Session& s, Move move, long long steps = kChaosGameSteps) {
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  // The start is bounded by the picture's width and height. Later moves use the Random that
  // run.points passes in.
  GamePoint p{static_cast<std::int32_t>(s.random.R(static_cast<std::uint32_t>(w))),
              static_cast<std::int32_t>(s.random.R(static_cast<std::uint32_t>(h)))};
  const Colour inverse = complementColour(s.state.BackgroundColor);
  PointRun run(s);
  long long step = 0;
  run.points(steps, [&](const PixelTarget& picture, Random& random) {
    p = move(p, random);
    // The step counter is checked before it is incremented, so the test uses the count of moves
    // already made.
    if (step++ >= kFirstPlotted) picture.plot(p.x, p.y, inverse);
  });
}

void title(Session& s, int x, int y, const std::string& text) {
  s.ImageSurface.canvas().textOut(x, y, text);
}

}  // namespace

void SierpinskiArchesPoints(Session& s, int n) {
  // A level below 1 returns at once, which also keeps the divisions by n below away from zero.
  if (n < 1) return;
  const std::int32_t w1 = s.state.ImageWidth - 1, h1 = s.state.ImageHeight - 1;
  // Each case maps the point towards a corner and divides by n, with integer division truncating.
  // For example, with n = 3 and ImageWidth 640, case 1 sends x = 0 to 2 * 639 / 3 = 426.
  play(s, [&](GamePoint p, Random& random) -> GamePoint {
    switch (random.R(4)) {
      case 0:
        return {p.x / n, p.y / n};
      case 1:
        return {twice(plus(p.x, w1)) / n, p.y / n};
      case 2:
        return {plus(p.x, w1) / n, twice(plus(p.y, h1)) / n};
      default:
        return {p.x / n, twice(plus(p.y, h1)) / n};
    }
  });
}

void SierpinskiTrianglePoints(Session& s, long long steps) {
  const std::int32_t w1 = s.state.ImageWidth - 1, h1 = s.state.ImageHeight - 1;
  const std::int32_t halfWidth = s.state.ImageWidth / 2;
  play(
      s,
      [&](GamePoint p, Random& random) -> GamePoint {
        // Midpoint towards one of the corners (0, 0), (w1, 0) and (halfWidth, h1). For example,
        // case 1 takes x = 100 to (100 + 639) / 2 = 369.
        switch (random.R(3)) {
          case 0:
            return {p.x / 2, p.y / 2};
          case 1:
            return {plus(p.x, w1) / 2, p.y / 2};
          default:
            return {plus(p.x, halfWidth) / 2, plus(p.y, h1) / 2};
        }
      },
      steps);
}

void SierpinskiTriangle(Session& s) {
  SierpinskiTrianglePoints(s);
  title(s, 10, 470, "Sierchet Triangle");
}

void SierpinskiArches(Session& s) {
  SierpinskiArchesPoints(s, 3);
  title(s, 10, 10, "Sierchet Arches");
}

void SierpinskiLevel(Session& s, int n) {
  if (n < 1) return;
  // Unlike the other games, the title is drawn before the points.
  title(s, 10, 10, "Sierpinski " + intToText(n));
  SierpinskiArchesPoints(s, n);
}

void SierpinskiForestPoints(Session& s) {
  const long double w1 = s.state.ImageWidth - 1, h1 = s.state.ImageHeight - 1;
  const long double halfWidth = s.state.ImageWidth / 2;
  const long double q = halfWidth * halfWidth;
  const long double shrink = std::sqrt(0.5L);
  play(s, [&](GamePoint p, Random& random) -> GamePoint {
    const long double x = p.x, y = p.y;
    // Uses root mean squares instead of averages. Case 0 scales by sqrt(0.5), about 0.7071. Case 1
    // takes x = 0 to sqrt(639^2 / 2), about 451.8, before rnd.
    switch (random.R(3)) {
      case 0:
        return {rnd(x * shrink), rnd(y * shrink)};
      case 1:
        return {rnd(std::sqrt((w1 * w1 + x * x) / 2)), rnd(y * shrink)};
      default:
        return {rnd(std::sqrt((x * x + q) / 2)), rnd(std::sqrt((h1 * h1 + y * y) / 2))};
    }
  });
}

void SierpinskiForest(Session& s) {
  SierpinskiForestPoints(s);
  title(s, 10, 10, "Sierchet Forest");
}

}  // namespace vorlane
