#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/Colour.h"
#include "core/Geometry.h"
#include "core/Session.h"
#include "curves/CurveTurtle.h"

namespace vorlane {

class Canvas;

// rnd (nearest, halves to even, saturating at the int range) with the x87's own rounding
// instruction in place of the library call: the same value, several times quicker.
inline int roundToPixel(long double v) {
  if (!(v > static_cast<long double>(INT_MIN))) return INT_MIN;
  if (!(v < static_cast<long double>(INT_MAX))) return INT_MAX;
  long long rounded;
  __asm__("fistpll %0" : "=m"(rounded) : "t"(v) : "st");
  return static_cast<int>(rounded);
}

// Where the curve plane lands on the picture: (x, y) at pixel (rnd(cx + x), rnd(cy - ky y)).
// The plane stays put whatever the picture's size; what falls outside is clipped.
struct CurvePlane {
  long double cx = 320;
  long double cy = 240;
  long double ky = 1;
  Point pixel(CurvePoint p) const { return {roundToPixel(cx + p.x), roundToPixel(cy - ky * p.y)}; }
};

// What tests and benchmarks see of the curve runs.
struct CurveTrace {
  bool plainRecursion = false;  // every line is drawn; no subtree is passed over
  bool recordLines = false;     // keep the pixel ends of every line (implies plainRecursion)
  std::vector<std::pair<Point, Point>> lines;
  std::vector<long long> linesPerDrawing;  // lines as defined, passed-over ones included
  long long subtreesPassedOver = 0;
};

inline CurveTrace& curveTrace(Session& s) {
  return s.part<CurveTrace>();
}

// A click on the picture ended the run.
struct CurveStopped {};

// One run of a curve procedure: draws its lines on the picture's canvas, counts them, and
// every so often lets events be processed, ending with CurveStopped when the picture was
// clicked. Nothing is allocated per line.
class CurveRun {
 public:
  explicit CurveRun(Session& s);
  CurveRun(const CurveRun&) = delete;
  CurveRun& operator=(const CurveRun&) = delete;

  Session& session() { return s_; }
  CurveTurtle& turtle() { return turtle_; }

  // A new picture of the run: its line count starts at 0.
  void beginDrawing();
  void setPlane(const CurvePlane& plane) { plane_ = plane; }
  const CurvePlane& plane() const { return plane_; }
  Point pixel(CurvePoint p) const { return plane_.pixel(p); }
  // Pen and font colour of the picture.
  void setColour(Colour c);

  // One move and one line on the canvas, the end pixel excluded.
  void line(Point from, Point to);
  void line(CurvePoint from, CurvePoint to) { line(pixel(from), pixel(to)); }
  // Lines between consecutive points v[0] .. v[last].
  void chain(const CurvePoint* v, int last);
  // A polygon outlined with the pen and filled with the brush; its edges count as lines.
  void polygon(std::span<const Point> corners);

  // True when the lines of a subtree cannot change a pixel: all its points lie within
  // reach x |P1P2| of the midpoint of P1P2 (and its first line may also start at `also`),
  // the pen is one pixel wide, and that disc falls outside the picture, within one pixel, or
  // on pixels that already have the colour a copying pen would give them. The caller then
  // passes over the subtree with passedOver().
  bool changesNothing(CurvePoint p1, CurvePoint p2, double reach, const CurvePoint* also = nullptr);
  void passedOver(long long lines);

  // Writes back the line count and what the canvas keeps between lines; called when a
  // drawing ends.
  void settle();

 private:
  void refreshPen();
  void countWork();
  void letEventsIn();
  bool boxHasPenColourOnly(int left, int top, int right, int bottom) const;

  Session& s_;
  CurveTurtle& turtle_;
  CurveTrace& trace_;
  Canvas* canvas_;
  CurvePlane plane_;
  long long lines_ = 0;  // of the current drawing
  bool drawing_ = false;
  int workLeft_;
  bool shortcuts_;
  // The pen as the shortcuts need it, read afresh after events were processed.
  bool thinPen_ = true;   // lines of one pixel width: a line within one pixel draws nothing
  bool copyPen_ = false;  // and the pen copies its colour
  std::uint8_t penBgr_[3] = {0, 0, 0};
  Point penPos_;
  bool penMoved_ = false;
};

}  // namespace vorlane
