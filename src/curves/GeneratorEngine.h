#pragma once

#include <span>
#include <vector>

#include "curves/CurveRun.h"
#include "curves/CurveTurtle.h"

namespace vorlane {

// One generator step's segment with the variant its member gives it.
struct GeneratorStep {
  CurvePoint p1;
  CurvePoint p2;
  long double sign = 1;  // multiplies the turns written with s, b or t
  int type = 0;          // orientation type of the sweeping members
};

// The most vertices a step's list holds.
inline constexpr int kMaxCurveVertices = 64;

// A member of the generator engine: how one step walks and what it hands its sub-steps.
class GeneratorCurve {
 public:
  virtual ~GeneratorCurve() = default;

  // Sub-steps of a step (pairs of vertices they run on) and lines of a step at the last
  // level.
  virtual int segments() const = 0;
  virtual int leafLines() const { return segments(); }
  // Walks the step at level m (handling its variant on entry, which may change the step):
  // fills v[0] .. v[last] and returns last.
  virtual int walk(CurveTurtle& t, GeneratorStep& step, int m, CurvePoint* v) = 0;
  // Sub-step i of a step at level m - 1.
  virtual GeneratorStep child(const GeneratorStep& self, int i, int /*m*/, const CurvePoint* v) {
    return {v[i], v[i + 1], self.sign, 0};
  }
  // After sub-step i (at level m) has run.
  virtual void afterChild(int /*i*/, int /*m*/) {}
  // Draws a step at the last level.
  virtual void leaf(CurveRun& run, const GeneratorStep& /*step*/, const CurvePoint* v, int last) {
    run.chain(v, last);
  }
  // A point, besides the step's own, that a subtree's first line may start from.
  virtual const CurvePoint* also() const { return nullptr; }
  // A subtree at level m on the step was passed over: the member's own state (not the
  // pixels) moves on as if it had been drawn.
  virtual void passedOver(CurveTurtle& /*t*/, const GeneratorStep& /*step*/, int /*m*/) {}
  // The variants a step may get, on the segment from (0, 0) to (1, 0), for measuring reach.
  virtual std::vector<GeneratorStep> probes() const {
    return {{{0, 0}, {1, 0}, 1, 0}, {{0, 0}, {1, 0}, -1, 0}};
  }
};

// How far a subtree of the member reaches, in lengths of its step's segment from the
// segment's midpoint, with room for the turtle's rounding of angles.
long double subtreeReach(GeneratorCurve& curve);

// Runs a step with level `level` on every segment of the initiator, in order. Subtrees whose
// lines cannot change a pixel are passed over (never on the path to the last line, so the
// turtle ends where the plain recursion leaves it).
void drawGenerator(CurveRun& run, GeneratorCurve& curve, std::span<const GeneratorStep> initiator,
                   int level);

// The closed polyline through the points as initiator segments, each with sign +1.
std::vector<GeneratorStep> closedInitiator(std::span<const CurvePoint> corners);

}  // namespace vorlane
