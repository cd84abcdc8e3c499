#include "curves/PolyaGosperCurve.h"

#include <array>
#include <utility>

#include "curves/CurveFrame.h"
#include "curves/GeneratorProgram.h"

namespace vorlane {

namespace {

// One drawing's recursion. A deeper step overwrites the list while its caller still walks its
// own segments, so the caller goes on with the vertices its last sub-step left behind.
class PolyaGosperRecursion {
 public:
  explicit PolyaGosperRecursion(CurveRun& run) : run_(run) {
    run.setPlane({.cx = 320, .cy = 175, .ky = 0.729L});
  }

  void step(int m, CurvePoint p1, CurvePoint p2, int type) {
    // Types 1 and 2 flip the shared sign, 3 does nothing, any other exchanges the ends.
    if (type == 1 || type == 2) sign_ = -sign_;
    if (type != 2 && type != 3) std::swap(p1, p2);
    static const GeneratorProgram program("-19s F +60s F +120s F -60s F -120s F F");
    CurveTurtle& t = run_.turtle();
    aimTurtle(t, p1, p2, curveDistance(p1, p2) / 2.6457513L);
    list_[0] = p1;
    walkProgram(t, program, sign_, list_.data());
    list_[7] = p2;
    if (m <= 1) {
      run_.chain(list_.data(), 7);
      return;
    }
    for (int i = 0; i < 7; ++i)
      step(m - 1, list_[i], list_[i + 1], i == 1 || i == 2 || i == 6 ? 3 : 0);
  }

 private:
  CurveRun& run_;
  std::array<CurvePoint, 8> list_{};
  long double sign_ = 1;
};

}  // namespace

bool PolyaGosperCurve(Session& s, int level) {
  const CurveFrame frame{
      .caption = "Polya Gosper Level: ", .automaticLevels = {2, 3, 4}, .lowest = 3, .highest = 5};
  return runCurve(s, frame, level, [](CurveRun& run, int drawn) {
    PolyaGosperRecursion(run).step(drawn, {-150, 75}, {150, 75}, 3);
  });
}

}  // namespace vorlane
