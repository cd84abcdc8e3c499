#include "curves/SnowCurves.h"

#include <utility>
#include <vector>

#include "curves/CurveFrame.h"
#include "curves/GeneratorEngine.h"
#include "curves/GeneratorProgram.h"

namespace vorlane {

namespace {

// A step's orientation type on entry: 1 mirrors, 2 mirrors and reverses, 3 reverses.
void enter(GeneratorStep& step) {
  if (step.type == 1 || step.type == 2) step.sign = -step.sign;
  if (step.type == 2 || step.type == 3) std::swap(step.p1, step.p2);
}

// A sweep: a first walk at a third of the segment, for two of them a second walk re-aimed
// from vertex 4 towards a vertex of the first, and the types of the sub-steps.
class SnowGenerator : public GeneratorCurve {
 public:
  struct Shape {
    const char* firstWalk;
    const char* secondWalk;             // null: none
    int aimedAt;                        // the vertex the second walk heads for, from vertex 4
    int last;                           // the index of P2
    std::vector<int> types;             // of sub-step i
    std::vector<int> typesAtLastLevel;  // when the sub-steps are at level 1; empty: as types
  };

  explicit SnowGenerator(const Shape& shape)
      : shape_(shape), first_(shape.firstWalk), second_(shape.secondWalk ? shape.secondWalk : "") {}

  int segments() const override { return shape_.last; }

  int walk(CurveTurtle& t, GeneratorStep& step, int, CurvePoint* v) override {
    enter(step);
    aimTurtle(t, step.p1, step.p2, curveDistance(step.p1, step.p2) / 3);
    v[0] = step.p1;
    walkProgram(t, first_, step.sign, v);
    if (shape_.secondWalk != nullptr) {
      const CurvePoint from = v[4], to = v[shape_.aimedAt];
      aimTurtle(t, from, to, curveDistance(from, to) / 3);
      walkProgram(t, second_, step.sign, v);
    }
    v[shape_.last] = step.p2;
    return shape_.last;
  }

  GeneratorStep child(const GeneratorStep& self, int i, int m, const CurvePoint* v) override {
    const std::vector<int>& types =
        m == 1 && !shape_.typesAtLastLevel.empty() ? shape_.typesAtLastLevel : shape_.types;
    return {v[i], v[i + 1], self.sign, types[i]};
  }

  std::vector<GeneratorStep> probes() const override {
    std::vector<GeneratorStep> steps;
    for (int type = 0; type <= 3; ++type) steps.push_back({{0, 0}, {1, 0}, 1, type});
    return steps;
  }

 private:
  const Shape& shape_;
  GeneratorProgram first_;
  GeneratorProgram second_;
};

const SnowGenerator::Shape& shapeOf(Sweep sweep) {
  // Four edges of a half hexagon, back to the base and along it.
  static const SnowGenerator::Shape snow7{
      "+60s F1 F2 -60s F3 -60s F4 -60s F6 -60s F5", nullptr, 0, 7, {1, 2, 2, 2, 3, 1, 2}, {}};
  static const SnowGenerator::Shape snowHall{"+60s F1 F2 -60s F3 -60s F4 -120s f +60s F9 +120s F10",
                                             "-60s F5 F6 +60s F7 +60s F8",
                                             9,
                                             11,
                                             {1, 2, 0, 2, 2, 3, 3, 3, 0, 3, 0},
                                             {1, 2, 0, 2, 2, 1, 3, 3, 0, 3, 0}};
  static const SnowGenerator::Shape snow13{"+60s F1 F2 -60s F3 -60s F4 -60s F12 -60s F11",
                                           "-60s F5 F6 +60s F7 +60s F8 +60s F10 +60s F9",
                                           11,
                                           13,
                                           {1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0},
                                           {}};
  switch (sweep) {
    case Sweep::Snow7:
      return snow7;
    case Sweep::SnowHall:
      return snowHall;
    default:
      return snow13;
  }
}

bool drawSweep(Session& s, const char* caption, int level, Sweep sweep, GeneratorStep initiator) {
  return runCurve(s, {.caption = caption}, level, [&](CurveRun& run, int drawn) {
    SnowGenerator curve(shapeOf(sweep));
    drawGenerator(run, curve, {&initiator, 1}, drawn);
  });
}

}  // namespace

bool Snow7Curve(Session& s, int level) {
  return drawSweep(s, "Snow 7  Level: ", level, Sweep::Snow7, {{-150, -50}, {150, -50}, 1, 7});
}

bool SnowHallCurve(Session& s, int level) {
  return drawSweep(s, "Snow Hall Level: ", level, Sweep::SnowHall, {{-150, -75}, {150, -75}, 1, 0});
}

bool Snow13Curve(Session& s, int level) {
  return drawSweep(s, "Snow 13 Level: ", level, Sweep::Snow13, {{-150, -75}, {150, -75}, 1, 13});
}

int sweepStep(Sweep sweep, CurveTurtle& t, GeneratorStep step, CurvePoint* v) {
  SnowGenerator curve(shapeOf(sweep));
  return curve.walk(t, step, 2, v);
}

}  // namespace vorlane
