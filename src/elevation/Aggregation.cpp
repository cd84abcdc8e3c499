#include "elevation/Aggregation.h"

#include <string>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "elevation/AggregationWalk.h"

namespace vorlane {

namespace {

constexpr NeighbourOrder kFallingOrder{
    {{1, 1}, {-1, 1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {0, -1}}};

std::string readout(int x, int y, int high) {
  return "FX: " + intToText(x) + ", FY: " + intToText(y) + ",  High: " + intToText(high);
}

// Growth from the bottom row: particles start on the launch line q and fall (y grows by 0, 1
// or 2 a step, x moves by -1, 0 or +1) until they stick; a particle that sticks on the launch
// line raises it by 3.
class BottomGrowth {
 public:
  BottomGrowth(Session& s, int stickiness, bool centreBiased)
      : s_(s),
        field_(s),
        width_(s.state.ImageWidth),
        height_(s.state.ImageHeight),
        stickiness_(stickiness),
        centreBiased_(centreBiased),
        launchLine_(height_ - 5) {}

  void seedBottomRow() {
    const int bottom = height_ - 1;
    if (centreBiased_) {
      Canvas& canvas = s_.ImageSurface.canvas();
      canvas.moveTo(0, bottom);
      canvas.lineTo(width_, bottom);
    }
    for (int x = 0; x < width_; ++x) field_.put(x, bottom, randomGrowthColour(s_, s_.random));
  }

  // One particle from launch to sticking; false when a click stopped its walk.
  bool dropParticle(AggregationRun& run) {
    int x = startColumn(), y = launchLine_;
    Contacts contacts;
    for (;;) {
      field_.examine(x, y, kFallingOrder, stickiness_, contacts);
      if (contacts.stuck) break;
      x += randomBelow(s_.random, 3) - 1;
      y += randomBelow(s_.random, 3);
      if (x < 1 || x > width_ - 3) x = putBack(x < 1);
      if (y > height_ - 1) y = launchLine_;
      if (!run.step()) return false;
    }
    field_.put(x, y, contacts.colour);
    if (y == launchLine_) launchLine_ = y - 3;
    ++run.stuck;
    lastX_ = x;
    lastY_ = y;
    return true;
  }

  int launchLine() const { return launchLine_; }
  int lastX() const { return lastX_; }
  int lastY() const { return lastY_; }
  void setLastX(int x) { lastX_ = x; }

 private:
  int middle() const { return div(width_ - 3, 2); }
  int nearMiddleOffset() {
    const long double u = s_.random.U();
    const long double v = s_.random.U();
    return rnd(100 * (u - v));
  }
  int startColumn() {
    const bool besideMiddle = centreBiased_ && ((lastX_ % 6) + 6) % 6 == 1;
    if (besideMiddle) return nearMiddleOffset() + middle();
    return 1 + randomBelow(s_.random, width_ - 3);
  }
  // A particle that left 1..W - 3 comes back near the middle.
  int putBack(bool leftEdge) {
    if (centreBiased_) return middle();
    const int offset = nearMiddleOffset();
    return leftEdge ? middle() + offset : middle() - offset;
  }

  Session& s_;
  AggregationField field_;
  int width_, height_;
  int stickiness_;
  bool centreBiased_;
  int launchLine_;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace

long long AggregateFromBottom(Session& s, int stickiness, bool centreBiased) {
  BottomGrowth growth(s, stickiness, centreBiased);
  growth.seedBottomRow();
  AggregationRun run(s);
  const int firstX = 1 + randomBelow(s.random, s.state.ImageWidth - 3);
  growth.setLastX(firstX);
  s.host.setHiddenFX(readout(firstX, growth.launchLine(), growth.launchLine()));
  while (growth.launchLine() > 6) {
    for (int n = 0; n < AggregationRun::kBatch; ++n)
      if (!growth.dropParticle(run)) return run.stuck;
    if (!run.endBatch(readout(growth.lastX(), growth.lastY(), growth.launchLine()))) break;
  }
  return run.stuck;
}

}  // namespace vorlane
