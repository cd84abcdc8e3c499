#pragma once

#include "curves/GeneratorEngine.h"
#include "curves/GeneratorProgram.h"

namespace vorlane {

// How a step's length follows from its segment's length D.
struct CurveDivisor {
  long double value;
  bool ofSquare = false;  // sqrt(D² / value) instead of D / value
};

// A member whose step is one walk of a fixed program: the turtle starts at P1 heading for P2,
// the program records the vertices between them, and P2 itself ends the list.
class ProgramCurve : public GeneratorCurve {
 public:
  ProgramCurve(const GeneratorProgram& program, CurveDivisor divisor)
      : program_(program), divisor_(divisor) {}

  int segments() const override { return program_.vertices() + 1; }
  int walk(CurveTurtle& t, GeneratorStep& step, int m, CurvePoint* v) override;

 protected:
  // Aims the turtle at the step's P2 with the step length of the divisor.
  void aim(CurveTurtle& t, const GeneratorStep& step) const;

 private:
  const GeneratorProgram& program_;
  CurveDivisor divisor_;
};

}  // namespace vorlane

#include <span>

#include "curves/CurveFrame.h"

namespace vorlane {

// The whole procedure of a program member: the frame around a step on every segment of the
// closed polyline `corners`.
bool drawProgramCurve(Session& s, const CurveFrame& frame, int level,
                      const GeneratorProgram& program, CurveDivisor divisor,
                      std::span<const CurvePoint> corners, CurvePlane plane = {});

}  // namespace vorlane
