#include "curves/CesaroCurves.h"

#include <algorithm>
#include <array>

#include "curves/CurveFrame.h"
#include "curves/GeneratorEngine.h"
#include "curves/GeneratorProgram.h"

namespace vorlane {

namespace {

constexpr int kDeepest = 16;  // level 8, doubled

// Signs by level: t[top] = -1, t[top - 1] = +1, alternating downward.
using SignTable = std::array<long double, kDeepest + 1>;
SignTable alternatingSigns(int top) {
  SignTable t{};
  for (int k = 0; k <= top; ++k) t[k] = (top - k) % 2 == 0 ? -1 : 1;
  return t;
}

// Vertices: V0 = P1, V1 the apex, V2 = P2, then the points on the segment.
class CesaroGenerator : public GeneratorCurve {
 public:
  enum class Shape { Square, Narrow };
  // A step at level m turns by signs[m - 1].
  CesaroGenerator(Shape shape, const SignTable& signs) : shape_(shape), signs_(signs) {}

  int segments() const override { return 2; }
  int leafLines() const override { return shape_ == Shape::Square ? 2 : 4; }

  int walk(CurveTurtle& t, GeneratorStep& step, int, CurvePoint* v) override {
    const long double half = curveDistance(step.p1, step.p2) / 2;
    v[0] = step.p1;
    v[2] = step.p2;
    if (shape_ == Shape::Square) {
      static const GeneratorProgram program("F3 +90s F1");
      aimTurtle(t, step.p1, step.p2, half);
      walkProgram(t, program, step.sign, v);
      return 3;
    }
    // F3 on the segment, then the apex F1 at half the length, then back down to F4.
    aimTurtle(t, step.p1, step.p2, 0.9128442L * half);
    CurveForward(t);
    v[3] = turtleAt(t);
    CurveTurn(t, step.sign * 85);
    t.CurveStep = half;
    CurveForward(t);
    v[1] = turtleAt(t);
    CurveTurn(t, step.sign * -170);
    CurveForward(t);
    v[4] = turtleAt(t);
    return 4;
  }

  GeneratorStep child(const GeneratorStep&, int i, int m, const CurvePoint* v) override {
    return {v[i], v[i + 1], signs_[std::max(m - 1, 0)], 0};
  }

  void leaf(CurveRun& run, const GeneratorStep&, const CurvePoint* v, int) override {
    if (shape_ == Shape::Square) {
      run.line(v[0], v[2]);
      run.line(v[1], v[3]);
      return;
    }
    run.line(v[0], v[3]);
    run.line(v[2], v[4]);
    run.line(v[3], v[1]);
    run.line(v[4], v[1]);
  }

 private:
  Shape shape_;
  SignTable signs_;
};

bool drawCesaro(Session& s, const CurveFrame& frame, int level, CesaroGenerator::Shape shape,
                CurvePoint from, CurvePoint to, CurvePlane plane, bool alternating) {
  return runCurve(s, frame, level, [&](CurveRun& run, int drawn) {
    // Cesaro x2 turns to the right throughout.
    SignTable signs = alternatingSigns(drawn);
    if (!alternating) signs.fill(-1);
    CesaroGenerator curve(shape, signs);
    run.setPlane(plane);
    const GeneratorStep initiator{from, to, signs[drawn - 1], 0};
    drawGenerator(run, curve, {&initiator, 1}, drawn);
  });
}

// Fixed levels in entry 4; the automatic series 2, 4, 6, 8 in entries 4, 5, 6, 7.
int cesaroColour(int level, bool automatic) {
  return automatic ? 3 + level / 2 : 4;
}

// Entry of the doubled level; level 8 (entry 16, past the set) takes the last entry, 15.
int cesaroX2Colour(int level, bool) {
  return std::min(level, 15);
}

CurveFrame doubledFrame(const char* caption) {
  return {.caption = caption, .automaticLevels = {2, 4, 6, 8}, .factor = 2, .highest = kDeepest};
}

}  // namespace

bool CesaroCurve(Session& s, int level) {
  CurveFrame frame = doubledFrame("Cesaro Level: ");
  frame.waitInSeries = false;
  frame.colourEntry = cesaroColour;
  return drawCesaro(s, frame, level, CesaroGenerator::Shape::Square, {-200, -50}, {200, -50}, {},
                    true);
}

bool CesaroMDCurve(Session& s, int level) {
  CurveFrame frame = doubledFrame("Cesaro MD Level: ");
  frame.colourEntry = cesaroColour;
  return drawCesaro(s, frame, level, CesaroGenerator::Shape::Narrow, {-200, -50}, {200, -50}, {},
                    true);
}

bool CesaroX2Curve(Session& s, int level) {
  CurveFrame frame = doubledFrame("Cesaro 2 Level: ");
  frame.colourEntry = cesaroX2Colour;
  return drawCesaro(s, frame, level, CesaroGenerator::Shape::Square, {-150, 0}, {150, 0},
                    {.cx = 320, .cy = 140}, false);
}

}  // namespace vorlane
