#include "curves/SierpinskiFigures.h"

#include <array>

#include "core/Canvas.h"
#include "core/Rounding.h"
#include "curves/CurveFrame.h"

namespace vorlane {

namespace {

// Triangles outlined with the pen and filled with the brush, which stays the background
// colour after the clearing.
class Gasket {
 public:
  explicit Gasket(CurveRun& run) : run_(run) {}

  void triangle(Point a, Point b, Point c) {
    const std::array<Point, 3> corners{a, b, c};
    run_.polygon(corners);
  }

  // Only P1 shapes a generation; P2 and the apex are handed on as they come.
  void generation(Point p1, Point p2, Point apex, int depth, int size) {
    const int half = size / 2, q = half / 2;
    const int top = p1.y - rnd(half / 2.0L * 1.26292L);
    const Point middle{p1.x + half, p1.y};
    const Point left{p1.x + q, top}, right{p1.x + half + q, top};
    triangle(middle, left, right);
    if (depth == 0) return;
    generation(p1, middle, left, depth - 1, half);
    generation(middle, p2, right, depth - 1, half);
    generation(left, right, apex, depth - 1, half);
  }

 private:
  CurveRun& run_;
};

// The box and its cells outlined in the pen colour. The outer box is filled in the pen
// colour and every removed middle cell in the background colour, so the holes show.
class Box {
 public:
  explicit Box(CurveRun& run) : run_(run) {}

  void outer(int left, int bottom, int right, int top) {
    Canvas& canvas = run_.session().ImageSurface.canvas();
    canvas.brush.colour = canvas.pen.colour;
    box(left, bottom, right, top);
    canvas.brush.colour = run_.session().state.BackgroundColor;
  }

  void cells(int x1, int bottom, int x2, int top, int depth, int size) {
    const int d = size / 3, e = d * 35 / 48;
    box(x1 + d, bottom - e, x2 - d, top + e);
    if (depth == 0) return;
    const int columns[4] = {x1, x1 + d, x2 - d, x2};
    const int rows[4] = {bottom, bottom - e, top + e, top};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        if (row != 1 || column != 1)
          cells(columns[column], rows[row], columns[column + 1], rows[row + 1], depth - 1, d);
  }

 private:
  // Bottom left, bottom right, top right, top left.
  void box(int left, int bottom, int right, int top) {
    const std::array<Point, 4> corners{Point{left, bottom}, Point{right, bottom}, Point{right, top},
                                       Point{left, top}};
    run_.polygon(corners);
  }

  CurveRun& run_;
};

}  // namespace

bool SierGasketCurve(Session& s, int level) {
  return runCurve(s, {.caption = "Sier Gasket Level: ", .highest = 5}, level,
                  [](CurveRun& run, int drawn) {
                    Gasket gasket(run);
                    gasket.triangle({64, 385}, {576, 385}, {320, 65});
                    gasket.generation({64, 385}, {576, 385}, {320, 65}, drawn, 512);
                  });
}

bool SierBoxCurve(Session& s, int level) {
  const CurveFrame frame{.caption = "Sierpinski Box Level: ",
                         .automaticLevels = {1, 2, 3},
                         .highest = 3,
                         .captionAt = {10, 470},
                         .captionFirst = true};
  return runCurve(s, frame, level, [](CurveRun& run, int drawn) {
    Box box(run);
    box.outer(100, 335, 540, 15);
    box.cells(100, 335, 540, 15, drawn, 440);
  });
}

}  // namespace vorlane
