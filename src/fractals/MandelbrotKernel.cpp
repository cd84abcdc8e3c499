#include "fractals/MandelbrotKernel.h"

#include <algorithm>
#include <cstring>

#include "fractals/MandelbrotLanes.h"

namespace vorlane {

namespace {

using Real = long double;

// Rounds per run of the lanes: the look for a repeating orbit happens between runs.
constexpr int kRunRounds = 64;

// Rounds from the first kept iterate (the start, 0) to the next one.
constexpr int kFirstDistance = 32;

// Two iterates are the same only when every stored bit is (the signs of zeros can steer later
// rounds). Compared and copied as bytes.
bool sameBits(const Real& a, const Real& b) {
  return std::memcmp(&a, &b, 10) == 0;
}

void copyBits(Real& to, const Real& from) {
  std::memcpy(&to, &from, sizeof to);
}

// One pixel's orbit in a lane: count n (every escape test so far passed) and what the look
// for a repeating orbit keeps (Brent's method: an iterate kept at doubling distances and
// compared between runs). An iterate equal, bit for bit, to the kept one repeats from there
// on: every test from the kept round on passed, and every later round (squares and tests
// included) depends on the iterate alone. The orbit never escapes, and its iterate at the
// limit is the one (limit - n) mod period rounds further on.
struct Lane {
  int row = -1;  // -1: idle
  int n = 1;
  Real keptX = 0, keptY = 0;
  int keptAt = 1;
  int distance = kFirstDistance;
};

class Column {
 public:
  Column(Real x, const Real* ys, int count, int limit, MandelbrotOrbit* out)
      : x_(x), ys_(ys), count_(count), limit_(limit), out_(out) {
    for (int l = 0; l < 3; ++l) next(l);
  }

  void run() {
    for (;;) {
      int rounds = kRunRounds;
      bool active = false;
      for (const Lane& o : lane_)
        if (o.row >= 0) {
          active = true;
          rounds = std::min(rounds, limit_ - o.n);
        }
      if (!active) return;
      for (int l = 0; l < 3; ++l) {
        copyBits(startX_[l], t_.zx[l]);
        copyBits(startY_[l], t_.zy[l]);
      }
      const int done = runLaneRounds(t_, rounds);
      for (int l = 0; l < 3; ++l)
        if (lane_[l].row >= 0 && ended(l, done)) finish(l);
    }
  }

 private:
  // A new row in lane l, or an idle lane. Rows whose constant fails the test before the third
  // round (|c|^2 >= 4) are done within three rounds by the plain loop; the lanes keep |c| < 2.
  void next(int l) {
    while (nextRow_ < count_) {
      const int row = nextRow_++;
      const Real y = ys_[row];
      if (limit_ > 1 && 4 > x_ * x_ + y * y) return setLane(l, row, x_, y);
      out_[row] = mandelbrotOrbit(x_, y, limit_);
    }
    setLane(l, -1, 0, 0);
  }

  void setLane(int l, int row, Real x, Real y) {
    lane_[l] = Lane{};
    lane_[l].row = row;
    t_.zx[l] = 0;
    t_.zy[l] = 0;
    t_.x[l] = x;
    t_.y[l] = y;
  }

  void finish(int l) {
    out_[lane_[l].row] = {lane_[l].n, t_.zx[l], t_.zy[l]};
    next(l);
  }

  // Lane l after a run of `done` rounds: true when its orbit ended.
  bool ended(int l, int done) {
    Lane& o = lane_[l];
    o.n += done;
    const double sum = t_.xx[l] + t_.yy[l];
    if (sum > kTestAbove) return true;
    if (!(sum < kTestBelow)) {
      // The last test is open: the run again, with the exact test.
      o.n -= done;
      if (checkedRounds(l, startX_[l], startY_[l], done)) return true;
    }
    return o.n >= limit_ || repeats(l);
  }

  // Up to `rounds` rounds of lane l from the iterate (zx, zy) with the escape test after
  // each; the iterate reached goes to the lane. True when the orbit ended (test failed or
  // limit reached).
  bool checkedRounds(int l, Real zx, Real zy, int rounds) {
    const Real x = t_.x[l], y = t_.y[l];
    int& n = lane_[l].n;
    bool ended = false;
    for (int i = 0; i < rounds && !ended; ++i) {
      const Real x2 = zx * zx;
      const Real y2 = zy * zy;
      zy = 2 * zx * zy + y;
      zx = x2 - y2 + x;
      ++n;
      ended = n >= limit_ || !(4 > x2 + y2);
    }
    t_.zx[l] = zx;
    t_.zy[l] = zy;
    return ended;
  }

  // True when lane l's orbit repeats (it is then moved to the limit).
  bool repeats(int l) {
    Lane& o = lane_[l];
    if (sameBits(t_.zx[l], o.keptX) && sameBits(t_.zy[l], o.keptY) && o.n > o.keptAt) {
      const int left = (limit_ - o.n) % (o.n - o.keptAt);
      o.n = limit_ - left;
      checkedRounds(l, t_.zx[l], t_.zy[l], left);
      return true;
    }
    if (o.n - o.keptAt >= o.distance) {
      copyBits(o.keptX, t_.zx[l]);
      copyBits(o.keptY, t_.zy[l]);
      o.keptAt = o.n;
      if (o.distance < (1 << 30)) o.distance *= 2;
    }
    return false;
  }

  ThreeOrbits t_{};
  Lane lane_[3];
  Real startX_[3], startY_[3];  // iterates at the start of the run
  Real x_;
  const Real* ys_;
  int count_;
  int limit_;
  MandelbrotOrbit* out_;
  int nextRow_ = 0;
};

}  // namespace

void mandelbrotColumn(Real x, const Real* ys, int count, int limit, MandelbrotOrbit* out) {
  Column(x, ys, count, limit, out).run();
}

}  // namespace vorlane
