#include "fractals/MandelbrotKernel.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

// The look for a repeating orbit in one lane (Brent's method: an iterate kept at doubling
// distances, compared between runs). An iterate equal, bit for bit, to the kept one repeats
// from there on: every test from the kept round on passed, and every later round (squares
// and tests included) depends on the iterate alone. The orbit never escapes, and its iterate
// at the limit is the one (limit - n) mod period rounds further on.
struct Kept {
  int row = -1;  // the row whose orbit this is
  Real x = 0, y = 0;
  int at = 1;
  int distance = kFirstDistance;
};

class Column {
 public:
  Column(Real x, const Real* ys, int count, int limit, MandelbrotOrbit* out) : limit_(limit) {
    // Rows whose constant fails the test before the third round (|c|^2 >= 4) are done within
    // three rounds by the plain loop; the lanes keep |c| < 2.
    thread_local std::vector<int> rows;
    thread_local std::vector<Real> laneYs;
    rows.clear();
    laneYs.clear();
    for (int r = 0; r < count; ++r) {
      if (limit > 1 && 4 > x * x + ys[r] * ys[r]) {
        rows.push_back(r);
        laneYs.push_back(ys[r]);
      } else {
        out[r] = mandelbrotOrbit(x, ys[r], limit);
      }
    }
    t_.rows = rows.data();
    t_.ys = laneYs.data();
    t_.end = static_cast<int>(rows.size());
    t_.columnX = x;
    t_.out = out;
    for (int l = 0; l < 3; ++l) take(l);
  }

  void run() {
    while (t_.active > 0) {
      int rounds = kRunRounds;
      for (int l = 0; l < 3; ++l) {
        startRow_[l] = t_.row[l];
        if (t_.row[l] >= 0) rounds = std::min(rounds, limit_ - t_.n[l]);
        copyBits(startX_[l], t_.zx[l]);
        copyBits(startY_[l], t_.zy[l]);
      }
      const int done = runLaneRounds(t_, rounds);
      for (int l = 0; l < 3; ++l)
        if (t_.row[l] >= 0 && ended(l, done)) finish(l);
    }
  }

 private:
  // Lane l takes the next row (z = 0, count 1) or goes idle.
  void take(int l) {
    const bool wasActive = t_.row[l] >= 0;
    t_.zx[l] = 0;
    t_.zy[l] = 0;
    t_.xx[l] = t_.yy[l] = 0;
    t_.n[l] = 1;
    if (t_.next < t_.end) {
      t_.row[l] = t_.rows[t_.next];
      t_.x[l] = t_.columnX;
      t_.y[l] = t_.ys[t_.next++];
      t_.active += wasActive ? 0 : 1;
    } else {
      t_.row[l] = -1;
      t_.x[l] = 0;
      t_.y[l] = 0;
      t_.active -= wasActive ? 1 : 0;
    }
  }

  void finish(int l) {
    t_.out[t_.row[l]] = {t_.n[l], t_.zx[l], t_.zy[l]};
    take(l);
  }

  // Lane l after a run of `done` rounds: true when its orbit ended.
  bool ended(int l, int done) {
    const bool fresh = t_.row[l] != startRow_[l];  // took its row during the run
    if (kept_[l].row != t_.row[l]) kept_[l] = Kept{t_.row[l]};
    const double sum = t_.xx[l] + t_.yy[l];
    if (sum > kTestAbove) return true;
    if (!(sum < kTestBelow)) {
      // The last test is open: the rounds again from the run's start (or the row's), with
      // the exact test.
      const int n = t_.n[l];
      t_.n[l] = fresh ? 1 : n - done;
      if (checkedRounds(l, fresh ? 0 : startX_[l], fresh ? 0 : startY_[l], n - t_.n[l]))
        return true;
    }
    return t_.n[l] >= limit_ || repeats(l);
  }

  // Up to `rounds` rounds of lane l from the iterate (zx, zy) with the escape test after
  // each; the iterate reached goes to the lane. True when the orbit ended (test failed or
  // limit reached).
  bool checkedRounds(int l, Real zx, Real zy, int rounds) {
    const Real x = t_.x[l], y = t_.y[l];
    int& n = t_.n[l];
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
    Kept& k = kept_[l];
    int& n = t_.n[l];
    if (sameBits(t_.zx[l], k.x) && sameBits(t_.zy[l], k.y) && n > k.at) {
      const int left = (limit_ - n) % (n - k.at);
      n = limit_ - left;
      checkedRounds(l, t_.zx[l], t_.zy[l], left);
      return true;
    }
    if (n - k.at >= k.distance) {
      copyBits(k.x, t_.zx[l]);
      copyBits(k.y, t_.zy[l]);
      k.at = n;
      if (k.distance < (1 << 30)) k.distance *= 2;
    }
    return false;
  }

  ThreeOrbits t_{};
  Kept kept_[3];
  int startRow_[3];
  Real startX_[3], startY_[3];  // iterates at the start of the run
  int limit_;
};

}  // namespace

void mandelbrotColumn(Real x, const Real* ys, int count, int limit, MandelbrotOrbit* out) {
  Column(x, ys, count, limit, out).run();
}

}  // namespace vorlane
