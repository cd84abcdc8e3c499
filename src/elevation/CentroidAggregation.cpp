#include <string>

#include "core/NumberText.h"
#include "elevation/Aggregation.h"
#include "elevation/AggregationWalk.h"

namespace vorlane {

namespace {

constexpr NeighbourOrder kCentroidOrder{
    {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
constexpr int kMostSteps = 2000;
constexpr int kMargin = 4;  // how far a walker may stray outside the box

// The box around the growth, and how far apart launch points lie along its sides.
struct GrowthBox {
  int left, right, top, bottom;
  int spreadX = 10, spreadY = 10;
};

// Growth around the centre: particles start on a side of the box and walk (x and y each by
// -1, 0 or +1 a step) within kMargin pixels of it; a particle that sticks on or beyond a
// side moves that side 3 pixels past itself and widens the spread along it by 6.
class CentroidGrowth {
 public:
  CentroidGrowth(Session& s, int stickiness)
      : s_(s),
        field_(s),
        width_(s.state.ImageWidth),
        height_(s.state.ImageHeight),
        cx_(width_ / 2),
        cy_(height_ / 2),
        stickiness_(stickiness),
        box_{cx_ - 5, cx_ + 5, cy_ - 5, cy_ + 5} {}

  void seed() {
    for (int y = cy_ - 2; y <= cy_ + 2; ++y)
      for (int x = cx_ - 2; x <= cx_ + 2; ++x) field_.put(x, y, randomGrowthColour(s_, s_.random));
  }

  bool nearBorder() const {
    return box_.top <= 6 || box_.bottom > height_ || box_.right > width_ || box_.left <= 6;
  }

  // One particle's walk; false when a click stopped it.
  bool launchParticle(AggregationRun& run) {
    start();
    Contacts contacts;
    for (steps_ = 1; steps_ <= kMostSteps; ++steps_) {
      x_ += randomBelow(s_.random, 3) - 1;
      y_ += randomBelow(s_.random, 3) - 1;
      keepNearBox();
      field_.examine(x_, y_, kCentroidOrder, stickiness_, contacts);
      if (contacts.stuck) {
        stick(contacts.colour);
        ++run.stuck;
        return true;
      }
      if (!run.step()) return false;
    }
    steps_ = kMostSteps;
    return true;
  }

  std::string readout() const {
    return "FX: " + intToText(x_) + ", FY: " + intToText(y_) + ",  High: " + intToText(steps_);
  }

 private:
  void start() {
    const int side = randomBelow(s_.random, 4);
    if (side < 2) {
      x_ = side == 0 ? box_.left : box_.right;
      y_ = cy_ - box_.spreadY / 2 + randomBelow(s_.random, box_.spreadY / 2);
    } else {
      y_ = side == 2 ? box_.top : box_.bottom;
      x_ = cx_ - box_.spreadX / 2 + randomBelow(s_.random, box_.spreadX / 2);
    }
  }
  void keepNearBox() {
    if (x_ < box_.left - kMargin) x_ = box_.left - kMargin;
    if (x_ > box_.right + kMargin) x_ = box_.right + kMargin;
    if (y_ < box_.top - kMargin) y_ = box_.top - kMargin;
    if (y_ > box_.bottom + kMargin) y_ = box_.bottom + kMargin;
  }
  void stick(Colour colour) {
    field_.put(x_, y_, colour);
    if (y_ <= box_.top) {
      box_.top = y_ - 3;
      box_.spreadY += 6;
    }
    if (y_ >= box_.bottom) {
      box_.bottom = y_ + 3;
      box_.spreadY += 6;
    }
    if (x_ <= box_.left) {
      box_.left = x_ - 3;
      box_.spreadX += 6;
    }
    if (x_ >= box_.right) {
      box_.right = x_ + 3;
      box_.spreadX += 6;
    }
  }

  Session& s_;
  AggregationField field_;
  int width_, height_;
  int cx_, cy_;
  int stickiness_;
  GrowthBox box_;
  int x_ = 0, y_ = 0, steps_ = 0;
};

}  // namespace

long long AggregateAroundCentroid(Session& s, int stickiness) {
  CentroidGrowth growth(s, stickiness);
  growth.seed();
  AggregationRun run(s);
  while (!growth.nearBorder()) {
    for (int n = 0; n < AggregationRun::kBatch; ++n)
      if (!growth.launchParticle(run)) return run.stuck;
    if (!run.endBatch(growth.readout())) break;
  }
  return run.stuck;
}

}  // namespace vorlane
