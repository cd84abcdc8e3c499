#include "curves/GeneratorEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace vorlane {

namespace {

// Angles go to radians with 0.017453292 and come back with 57.295779, so a step's walk may
// turn against its segment by up to 1e-5 radians: room for that in segment lengths.
constexpr long double kTurnRoom = 1e-3L;

CurvePoint midpoint(const GeneratorStep& step) {
  return {(step.p1.x + step.p2.x) / 2, (step.p1.y + step.p2.y) / 2};
}

class Recursion {
 public:
  Recursion(CurveRun& run, GeneratorCurve& curve, int level)
      : run_(run),
        curve_(curve),
        reach_(static_cast<double>(subtreeReach(curve))),
        segments_(curve.segments()) {
    // Lines of a subtree by level; saturating, for the counts only.
    linesBelow_[1] = curve.leafLines();
    for (int m = 2; m <= level && m < kDeepest; ++m)
      linesBelow_[m] = linesBelow_[m - 1] > (1LL << 62) / segments_
                           ? (1LL << 62)
                           : linesBelow_[m - 1] * segments_;
  }

  void descend(GeneratorStep step, int m, bool towardsLastLine) {
    if (!towardsLastLine && run_.changesNothing(step.p1, step.p2, reach_, curve_.also())) {
      run_.passedOver(linesBelow_[std::min(m, kDeepest - 1)]);
      curve_.passedOver(run_.turtle(), step, m);
      return;
    }
    CurvePoint v[kMaxCurveVertices];
    const int last = curve_.walk(run_.turtle(), step, m, v);
    if (m <= 1) {
      curve_.leaf(run_, step, v, last);
      return;
    }
    for (int i = 0; i < segments_; ++i) {
      descend(curve_.child(step, i, m - 1, v), m - 1, towardsLastLine && i == segments_ - 1);
      curve_.afterChild(i, m - 1);
    }
  }

 private:
  static constexpr int kDeepest = 64;
  CurveRun& run_;
  GeneratorCurve& curve_;
  double reach_;
  int segments_;
  std::array<long long, kDeepest> linesBelow_{};
};

long double distanceFrom(CurvePoint centre, CurvePoint p) {
  return curveDistance(centre, p);
}

}  // namespace

long double subtreeReach(GeneratorCurve& curve) {
  CurveTurtle probe;
  long double points = 0.5L;  // how far a leaf's points lie from the midpoint
  long double offsets = 0;    // how far a sub-step's midpoint lies from the midpoint
  long double ratio = 0;      // the longest sub-step, in lengths of its step
  for (const GeneratorStep& variant : curve.probes()) {
    const CurvePoint centre = midpoint(variant);
    for (int m : {1, 2}) {
      std::array<CurvePoint, kMaxCurveVertices> v;
      GeneratorStep step = variant;
      const int last = curve.walk(probe, step, m, v.data());
      for (int i = 0; i <= last; ++i) points = std::max(points, distanceFrom(centre, v[i]));
      if (m == 1) continue;
      for (int i = 0; i < curve.segments(); ++i) {
        const GeneratorStep sub = curve.child(step, i, m - 1, v.data());
        offsets = std::max(offsets, distanceFrom(centre, midpoint(sub)));
        ratio = std::max(ratio, curveDistance(sub.p1, sub.p2));
      }
    }
  }
  ratio += kTurnRoom;
  if (!(ratio < 1)) throw std::logic_error("a generator whose sub-steps do not shrink");
  return std::max(points + kTurnRoom, (offsets + kTurnRoom) / (1 - ratio));
}

void drawGenerator(CurveRun& run, GeneratorCurve& curve, std::span<const GeneratorStep> initiator,
                   int level) {
  Recursion recursion(run, curve, level);
  for (std::size_t i = 0; i < initiator.size(); ++i)
    recursion.descend(initiator[i], level, i + 1 == initiator.size());
}

std::vector<GeneratorStep> closedInitiator(std::span<const CurvePoint> corners) {
  std::vector<GeneratorStep> steps;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i)
    steps.push_back({corners[i], corners[i + 1], 1, 0});
  return steps;
}

}  // namespace vorlane
