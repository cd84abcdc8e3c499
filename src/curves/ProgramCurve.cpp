/*
 * Turns a generator program into steps. aim sets the turtle's step length from the segment's
 * length and the divisor, walk records the vertices between P1 and P2, and drawProgramCurve builds
 * the closed initiator once and runs the generator on it for each drawn level.
 */
#include "curves/ProgramCurve.h"

#include <cmath>

namespace vorlane {

void ProgramCurve::aim(CurveTurtle& t, const GeneratorStep& step) const {
  long double length;
  if (divisor_.ofSquare) {
    const long double dx = step.p2.x - step.p1.x, dy = step.p2.y - step.p1.y;
    // For example, D = 10 and value 2 give sqrt(50), about 7.07.
    length = std::sqrt((dx * dx + dy * dy) / divisor_.value);
  } else {
    length = curveDistance(step.p1, step.p2) / divisor_.value;
  }
  aimTurtle(t, step.p1, step.p2, length);
}

int ProgramCurve::walk(CurveTurtle& t, GeneratorStep& step, int, CurvePoint* v) {
  aim(t, step);
  v[0] = step.p1;
  const int last = walkProgram(t, program_, step.sign, v);
  // walkProgram returns the index after the last in-order vertex, so P2 closes the list there and
  // segments() equals that index.
  v[last] = step.p2;
  return last;
}

}  // namespace vorlane

namespace vorlane {

bool drawProgramCurve(Session& s, const CurveFrame& frame, int level,
                      const GeneratorProgram& program, CurveDivisor divisor,
                      std::span<const CurvePoint> corners, CurvePlane plane) {
  // Built once, outside the lambda, and captured by reference for every drawing.
  const std::vector<GeneratorStep> initiator = closedInitiator(corners);
  return runCurve(s, frame, level, [&](CurveRun& run, int drawn) {
    ProgramCurve curve(program, divisor);
    run.setPlane(plane);
    drawGenerator(run, curve, initiator, drawn);
  });
}

}  // namespace vorlane
