/*
 * Runs the motion chosen on the Random page. MGBMOKBtnClick reads the selected index of MGBMRG;
 * when one is chosen, it opens the render frame and hands the index to runMotion, which reads the
 * r, d and t edits as each routine needs them and calls the matching drawing routine. FinishRender
 * closes the frame in every case.
 */
#include "chaos/RandomDispatch.h"

#include "chaos/FractalBrownian.h"
#include "chaos/MidpointPaths.h"
#include "chaos/NoiseTraces.h"
#include "chaos/Walkers.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

using namespace randompage;

// An edit's value; text that is no number gives what the conversion made of it, unreported.
long double realFrom(const Session& s, const char* edit) {
  return textToReal(s.controls.text(edit)).value;
}

void runMotion(Session& s, int item) {
  switch (item) {
    case 0:
      return RandomMidpoint1D(s, seedFromR(realFrom(s, kREdit)));
    case 1:
      return RandomMidpoint2D(s, seedFromR(realFrom(s, kREdit)));
    case 2:
      // Only t is rounded to a whole number; r and d go on as read.
      return FractalBrownianSum(s, rnd(realFrom(s, kTimeEdit)), realFrom(s, kREdit),
                                realFrom(s, kDEdit));
    case 3:
      return GaussianNoiseTraces(s);
    case 4:
      return CellarWalk(s);
    case 5:
      return WrappedWalk(s);
    case 6:
      return ZappedWalk(s);
    case 7:
      return HiFiLines(s);
    // An index past the eight items draws nothing, yet the frame was still opened and is closed by
    // the caller.
    default:
      return;
  }
}

}  // namespace

int seedFromR(long double r) {
  // With the default r of 1.1, 100 r is 110 before rounding.
  return rnd(100 * r);
}

void MGBMOKBtnClick(Session& s) {
  if (const int item = s.controls.index(kMotionGroup); item >= 0) {
    BeginRender(s);
    runMotion(s, item);
  }
  FinishRender(s);
}

}  // namespace vorlane
