#pragma once

#include "core/Session.h"

namespace vorlane {

// A point of the curve plane: x to the right, y upward, origin at picture pixel (320, 240).
// Left uninitialised by default: vertex lists are filled by their walks.
struct CurvePoint {
  long double x;
  long double y;
  friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// The one turtle of all curve procedures. Every generator step sets all four afresh for its
// own segment.
struct CurveTurtle {
  long double CurveHeading = 0;  // degrees, counter-clockwise from the x axis
  long double CurveStep = 0;     // length of one forward move
  long double CurveX = 0;
  long double CurveY = 0;
};

inline CurveTurtle& curveTurtle(Session& s) {
  return s.part<CurveTurtle>();
}

// One move of CurveStep along the heading.
void CurveForward(CurveTurtle& t);
// The same move with the cosine and sine of the heading (in radians: degrees x 0.017453292)
// already at hand.
inline void CurveForward(CurveTurtle& t, long double cosine, long double sine) {
  t.CurveX += cosine * t.CurveStep;
  t.CurveY += sine * t.CurveStep;
}
void headingCosSin(long double heading, long double& cosine, long double& sine);
// Turns left by `degrees` (right when negative).
inline void CurveTurn(CurveTurtle& t, long double degrees) {
  t.CurveHeading += degrees;
}
// The heading from (x1, y1) to (x2, y2) in degrees, in (-90, 270].
long double CurveDirection(long double x1, long double y1, long double x2, long double y2);
inline long double CurveDirection(CurvePoint from, CurvePoint to) {
  return CurveDirection(from.x, from.y, to.x, to.y);
}

// Distance between two points of the plane.
long double curveDistance(CurvePoint a, CurvePoint b);

// The turtle at `from`, heading for `to`, with a step of `step`.
inline void aimTurtle(CurveTurtle& t, CurvePoint from, CurvePoint to, long double step) {
  t.CurveStep = step;
  t.CurveHeading = CurveDirection(from, to);
  t.CurveX = from.x;
  t.CurveY = from.y;
}

inline CurvePoint turtleAt(const CurveTurtle& t) {
  return {t.CurveX, t.CurveY};
}

}  // namespace vorlane
