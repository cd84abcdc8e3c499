#include "curves/SignedCurves.h"

#include <array>

#include "core/Colour.h"
#include "curves/CurveFrame.h"
#include "curves/ProgramCurve.h"

namespace vorlane {

namespace {

constexpr CurveDivisor kRootTwo{1.41421L};

const GeneratorProgram& quarterTurnProgram() {
  static const GeneratorProgram program("+45t F");
  return program;
}

// Polya: a step at level m turns by t[m] x 45; after each sub-step it negates t[m - 1], so
// its second sub-step sees the opposite sign and the table is whole again when it ends.
class PolyaGenerator : public ProgramCurve {
 public:
  explicit PolyaGenerator(int top) : ProgramCurve(quarterTurnProgram(), kRootTwo) {
    for (int k = 0; k <= top; ++k) signs_[k] = (top - k) % 2 == 0 ? 1 : -1;
  }
  long double sign(int level) const { return signs_[level]; }

  GeneratorStep child(const GeneratorStep&, int i, int m, const CurvePoint* v) override {
    return {v[i], v[i + 1], signs_[m], 0};
  }
  void afterChild(int, int m) override { signs_[m] = -signs_[m]; }

 private:
  std::array<long double, 9> signs_{};
};

// The arrowhead: a step with sign b hands -b, +b, -b to its three sub-steps.
class SierpinskiGenerator : public ProgramCurve {
 public:
  SierpinskiGenerator() : ProgramCurve(program(), {2}) {}
  GeneratorStep child(const GeneratorStep& self, int i, int, const CurvePoint* v) override {
    return {v[i], v[i + 1], i == 1 ? self.sign : -self.sign, 0};
  }

 private:
  static const GeneratorProgram& program() {
    static const GeneratorProgram p("+60b F -60b F");
    return p;
  }
};

// The twin dragon's sub-steps turn to the right, then to the left, whatever their parent.
class TwinDragonGenerator : public ProgramCurve {
 public:
  TwinDragonGenerator() : ProgramCurve(quarterTurnProgram(), kRootTwo) {}
  GeneratorStep child(const GeneratorStep&, int i, int, const CurvePoint* v) override {
    return {v[i], v[i + 1], i == 0 ? -1.0L : 1.0L, 0};
  }
};

}  // namespace

bool PolyaCurve(Session& s, int level) {
  return runCurve(s, {.caption = "Polya Level: "}, level, [](CurveRun& run, int drawn) {
    PolyaGenerator curve(drawn);
    const GeneratorStep initiator{{-150, -75}, {150, -75}, curve.sign(drawn), 0};
    drawGenerator(run, curve, {&initiator, 1}, drawn);
  });
}

bool SierpinskiCurve(Session& s, int level) {
  return runCurve(s, {.caption = "Sierpinski Level: ", .captionFirst = true}, level,
                  [](CurveRun& run, int drawn) {
                    SierpinskiGenerator curve;
                    const GeneratorStep initiator{{-150, -50}, {150, -50}, 1, 0};
                    drawGenerator(run, curve, {&initiator, 1}, drawn);
                  });
}

// Two passes over one segment, there and back, in a light and a darker shade.
bool TwinDragonCurve(Session& s, int level) {
  const CurveFrame frame{.caption = "Twin Dragon Level: ",
                         .automaticLevels = {1, 2, 3, 4, 5, 6},
                         .captionAt = {320, 10},
                         .colourEntry = [](int, bool) { return -1; }};
  return runCurve(s, frame, level, [](CurveRun& run, int drawn) {
    TwinDragonGenerator curve;
    const GeneratorStep there{{-150, -25}, {150, -25}, 1, 0};
    const GeneratorStep back{{150, -25}, {-150, -25}, 1, 0};
    run.setColour(composeColour(255 - 4 * drawn, 255, 255));
    drawGenerator(run, curve, {&there, 1}, drawn);
    run.setColour(composeColour(155 - 4 * drawn, 155, 155));
    drawGenerator(run, curve, {&back, 1}, drawn);
  });
}

}  // namespace vorlane
