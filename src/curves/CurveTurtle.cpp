#include "curves/CurveTurtle.h"

#include <cmath>

namespace vorlane {

namespace {

constexpr long double kRadiansPerDegree = 0.017453292L;
constexpr long double kDegreesPerRadian = 57.295779L;

// Cosine and sine of one angle by the x87's own instruction, as accurate as the curves need
// (headings stay far below its 2^63 limit) and several times quicker than the library's
// extended functions.
void cosSin(long double angle, long double& cosine, long double& sine) {
  __asm__("fsincos" : "=t"(cosine), "=u"(sine) : "0"(angle));
}

}  // namespace

void headingCosSin(long double heading, long double& cosine, long double& sine) {
  cosSin(heading * kRadiansPerDegree, cosine, sine);
}

void CurveForward(CurveTurtle& t) {
  long double cosine, sine;
  headingCosSin(t.CurveHeading, cosine, sine);
  CurveForward(t, cosine, sine);
}

long double CurveDirection(long double x1, long double y1, long double x2, long double y2) {
  if (x2 == x1) return y2 > y1 ? 90 : 270;
  long double degrees = std::atan((y2 - y1) / (x2 - x1)) * kDegreesPerRadian;
  if (x1 > x2) degrees += 180;
  return degrees;
}

long double curveDistance(CurvePoint a, CurvePoint b) {
  const long double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace vorlane
