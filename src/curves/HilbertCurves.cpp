/*
 * Three walks that draw Hilbert-type curves, each built fresh for one drawing with the level that
 * runCurve hands to its lambda. Every walk keeps a position, and each move shifts it and draws a
 * line from the previous pixel to the new one, so a drawing is one connected polyline. HilbertWalk
 * and Hilbert3DWalk count depth down on entry and back up on exit, while Hilbert2Walk passes the
 * remaining depth as an argument.
 */
#include "curves/HilbertCurves.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "curves/CurveFrame.h"

namespace vorlane {

namespace {

// Hilbert(a, b) with a depth counter, drawing from the previous point at every move.
class HilbertWalk {
 public:
  HilbertWalk(CurveRun& run, int level)
      : run_(run), depth_(level), previous_(run.pixel({x_, y_})) {}

  void hilbert(long double a, long double b) {
    // Depth starts at the level, so at level 1 it drops to 0 and only the three moves are drawn.
    --depth_;
    if (depth_ > 0) hilbert(b, a);
    move(b, a);
    if (depth_ > 0) hilbert(a, b);
    move(a, b);
    if (depth_ > 0) hilbert(a, b);
    move(-b, -a);
    if (depth_ > 0) hilbert(-b, -a);
    ++depth_;
  }

 private:
  void move(long double dx, long double dy) {
    x_ += dx;
    y_ += dy;
    const Point next = run_.pixel({x_, y_});
    run_.line(previous_, next);
    previous_ = next;
  }

  CurveRun& run_;
  int depth_;
  long double x_ = -200;
  long double y_ = -200;
  Point previous_;
};

// The four mutually recursive procedures A, B, C, D on integers.
class Hilbert2Walk {
 public:
  Hilbert2Walk(CurveRun& run, int level) : run_(run) {
    for (int k = 0; k < level; ++k) {
      // Integer halving: level 2 gives h = 240 with x = 120, then h = 120 with x = 180.
      h_ /= 2;
      x_ += h_ / 2;
      y_ += h_ / 2;
    }
    previous_ = here();
  }

  enum Kind { A, B, C, D };

  // Each kind's three moves and the kinds of its four calls.
  void run(Kind kind, int i) {
    // The recursion bottoms out here, so level 0 draws nothing.
    if (i <= 0) return;
    struct Move {
      int dx, dy;
    };
    struct Pattern {
      Kind calls[4];
      Move moves[3];
    };
    static constexpr Pattern kPatterns[] = {
        {{D, A, A, B}, {{-1, 0}, {0, -1}, {1, 0}}},
        {{C, B, B, A}, {{0, 1}, {1, 0}, {0, -1}}},
        {{B, C, C, D}, {{1, 0}, {0, 1}, {-1, 0}}},
        {{A, D, D, C}, {{0, -1}, {-1, 0}, {0, 1}}},
    };
    // Kind indexes the table directly, so the enum order must match the rows.
    const Pattern& p = kPatterns[kind];
    for (int k = 0; k < 3; ++k) {
      run(p.calls[k], i - 1);
      x_ += p.moves[k].dx * h_;
      y_ += p.moves[k].dy * h_;
      const Point next = here();
      run_.line(previous_, next);
      previous_ = next;
    }
    run(p.calls[3], i - 1);
  }

 private:
  // Centres the integer grid on pixel (320, 240) with y pointing up.
  Point here() const { return {320 + x_, 240 - y_}; }

  CurveRun& run_;
  int h_ = 480;
  int x_ = 0;
  int y_ = 0;
  Point previous_;
};

// A walk through a 3-D grid; axis codes k name axis |k| - 1 in the direction of k's sign.
class Hilbert3DWalk {
 public:
  // The step is 300 / 2^level; for example, level 2 gives 75.
  Hilbert3DWalk(CurveRun& run, int level) : run_(run), depth_(level), step_(300.0L / (1 << level)) {
    constexpr long double kRadiansPerDegree = 0.017453292L;
    // Axis 1 projects at -55 degrees, axis 2 straight up and axis 3 along the picture's x.
    const long double angles[3] = {-55 * kRadiansPerDegree, 90 * kRadiansPerDegree, 0};
    for (int k = 0; k < 3; ++k) {
      u_[k] = std::cos(angles[k]);
      v_[k] = std::sin(angles[k]);
    }
  }

  void walk(int first, int second, int third) {
    --depth_;
    // The depth is tested after the decrement, so level 1 draws only the seven moves.
    const bool deeper = depth_ >= 1;
    if (deeper) walk(-2, 1, 3);
    move(first, step_);
    if (deeper) walk(3, 1, -2);
    move(second, step_);
    if (deeper) walk(3, 1, -2);
    move(first, -step_);
    if (deeper) walk(2, -3, 1);
    move(third, step_);
    if (deeper) walk(-3, 1, 2);
    move(first, step_);
    if (deeper) walk(-2, 3, 1);
    move(second, -step_);
    if (deeper) walk(3, -1, 2);
    move(first, -step_);
    if (deeper) walk(-2, -1, -3);
    ++depth_;
  }

 private:
  Point projected() const {
    const long double sx = p_[0] * u_[0] + p_[1] * u_[1] + p_[2] * u_[2];
    const long double sy = p_[0] * v_[0] + p_[1] * v_[1] + p_[2] * v_[2];
    return run_.pixel({sx, sy});
  }

  void move(int axis, long double amount) {
    const Point from = projected();
    // Both the axis sign and the amount's sign count: move(-2, -step) moves +step along axis 2.
    p_[std::abs(axis) - 1] += axis < 0 ? -amount : amount;
    run_.line(from, projected());
  }

  CurveRun& run_;
  int depth_;
  long double step_;
  std::array<long double, 3> p_{-200, 50, 0};
  std::array<long double, 3> u_{}, v_{};
};

}  // namespace

bool HilbertCurve(Session& s, int level) {
  return runCurve(s, {.caption = "Hilbert Level: "}, level, [](CurveRun& run, int drawn) {
    // The step is 400 / 2^level; for example, level 2 gives 100 from the start at (-200, -200).
    HilbertWalk(run, drawn).hilbert(0, 400.0L / (1 << drawn));
  });
}

bool Hilbert2Curve(Session& s, int level) {
  return runCurve(
      s, {.caption = "Hilbert 2 Level: ", .highest = 7}, level,
      [](CurveRun& run, int drawn) { Hilbert2Walk(run, drawn).run(Hilbert2Walk::A, drawn); });
}

bool Hilbert3DCurve(Session& s, int level) {
  return runCurve(s, {.caption = "Hilbert 3D Level: ", .automaticLevels = {1, 2}, .highest = 3},
                  level,
                  [](CurveRun& run, int drawn) { Hilbert3DWalk(run, drawn).walk(3, -2, 1); });
}

}  // namespace vorlane
