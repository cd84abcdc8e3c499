#include "curves/PeanoCurves.h"

#include <array>

#include "curves/ProgramCurve.h"

namespace vorlane {

namespace {

constexpr CurvePoint kLine[] = {{0, -200}, {0, 200}};

const GeneratorProgram& peanoProgram() {
  static const GeneratorProgram program("F +90 F -90 F -90 F -90 F +90 F +90 F +90 F");
  return program;
}

// In the automatic series levels 1 to 4 take entries 4 to 7.
int peanoColour(int level, bool automatic) {
  return automatic ? level + 3 : level;
}

// Above the last level a Peano step; at the last level a walk of D/18 steps that starts from
// where the previous piece ended and stops two steps short of P2.
class PeanoModifiedGenerator : public ProgramCurve {
 public:
  explicit PeanoModifiedGenerator(CurvePoint start)
      : ProgramCurve(peanoProgram(), {3}), last_(start) {}

  int leafLines() const override { return 18; }

  int walk(CurveTurtle& t, GeneratorStep& step, int m, CurvePoint* v) override {
    if (m > 1) return ProgramCurve::walk(t, step, m, v);
    return peanoModifiedWalk(t, step.p1, step.p2, v);
  }

  void leaf(CurveRun& run, const GeneratorStep&, const CurvePoint* v, int last) override {
    run.line(last_, v[1]);
    run.chain(v + 1, last - 1);
    last_ = v[last];
  }

  const CurvePoint* also() const override { return &last_; }

  // The piece passed over ends where the last walk down its last sub-steps ends.
  void passedOver(CurveTurtle& t, const GeneratorStep& step, int m) override {
    std::array<CurvePoint, kMaxCurveVertices> v;
    GeneratorStep next = step;
    for (; m > 1; --m) {
      const int last = walk(t, next, m, v.data());
      next = child(next, last - 1, m - 1, v.data());
    }
    last_ = v[walk(t, next, 1, v.data())];
  }

 private:
  CurvePoint last_;
};

}  // namespace

int peanoModifiedWalk(CurveTurtle& t, CurvePoint p1, CurvePoint p2, CurvePoint* v) {
  static const GeneratorProgram cutCorners(
      "F1 f f F2 f +90 F3 f f f F4 f -90 F5 f f f F6 f -90 F7 f f f F8 f -90 F9 f f f F10 "
      "f +90 F11 f f f F12 f +90 F13 f f f F14 f +90 F15 f f f F16 f -90 F17 f f f F18");
  aimTurtle(t, p1, p2, curveDistance(p1, p2) / 18);
  v[0] = p1;
  walkProgram(t, cutCorners, 1, v);
  return 18;
}

bool PeanoCurve(Session& s, int level) {
  return drawProgramCurve(s, {.caption = "Peano Level: ", .colourEntry = peanoColour}, level,
                          peanoProgram(), {3}, kLine);
}

bool PeanoModifiedCurve(Session& s, int level) {
  const CurveFrame frame{
      .caption = "Peano Modified Level: ", .automaticLevels = {2, 3, 4, 5}, .lowest = 2};
  return runCurve(s, frame, level, [](CurveRun& run, int drawn) {
    PeanoModifiedGenerator curve(kLine[0]);
    const GeneratorStep initiator{kLine[0], kLine[1], 1, 0};
    drawGenerator(run, curve, {&initiator, 1}, drawn);
  });
}

}  // namespace vorlane
