#include "fractals/MandelbrotKernel.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fractals/ColumnScheduler.h"
#include "fractals/MandelbrotLanes.h"

namespace vorlane {

namespace {

using Real = long double;

void copyBits(Real& to, const Real& from) {
  std::memcpy(&to, &from, sizeof to);
}

// Two iterates are the same only when every stored bit is (the signs of zeros can steer later
// rounds).
bool sameBits(const Real& a, const Real& b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// Why the lanes are exact: every round is the plain loop's, and every test is decided on
// the squares rounded to double where that is sure and on the exact sum where it is not (see
// MandelbrotLanes.h); an orbit whose iterate repeats one kept earlier, bit for bit, never
// escapes, and its iterate at the limit is the one (limit - n) mod period rounds further on.
// Once the rows run out, a lane without one runs a copy of another lane's orbit: the copy
// computes the same values and writes the same outcome.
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
    t_.x = x;
    t_.out = out;
    for (int l = 0; l < 3; ++l) take(l);
  }

  void run() {
    while (!columnCancelled() && copyIntoIdleLanes()) {
      int rounds = limit_;
      for (int l = 0; l < 3; ++l) {
        startRow_[l] = t_.row[l];
        rounds = std::min(rounds, limit_ - t_.n[l]);
        copyBits(startX_[l], t_.zx[l]);
        copyBits(startY_[l], t_.zy[l]);
      }
      const int done = runLaneRounds(t_, rounds);
      const int r = t_.repeating;
      if (r >= 0 && sameBits(t_.zx[r], t_.keptX[r]) && sameBits(t_.zy[r], t_.keptY[r]))
        finishRepeating(r);
      for (int l = 0; l < 3; ++l)
        if (t_.row[l] >= 0 && ended(l, done)) finish(l);
    }
  }

 private:
  // Lane l takes the next row or is left without one.
  void take(int l) {
    if (t_.next < t_.end) {
      startLane(t_, l, t_.rows[t_.next], t_.ys[t_.next]);
      ++t_.next;
    } else {
      startLane(t_, l, -1, 0);
    }
  }

  // Lanes without a row copy a lane that has one; false when no lane has a row.
  bool copyIntoIdleLanes() {
    int from = 0;
    while (from < 3 && t_.row[from] < 0) ++from;
    if (from == 3) return false;
    for (int l = 0; l < 3; ++l) {
      if (t_.row[l] >= 0) continue;
      copyBits(t_.zx[l], t_.zx[from]);
      copyBits(t_.zy[l], t_.zy[from]);
      copyBits(t_.y[l], t_.y[from]);
      copyBits(t_.keptX[l], t_.keptX[from]);
      copyBits(t_.keptY[l], t_.keptY[from]);
      t_.xx[l] = t_.xx[from];
      t_.yy[l] = t_.yy[from];
      t_.keptAt[l] = t_.keptAt[from];
      t_.distance[l] = t_.distance[from];
      t_.n[l] = t_.n[from];
      t_.row[l] = t_.row[from];
      ++t_.active;
    }
    return true;
  }

  // Stores lane l's outcome; the lane and its copies take the next rows.
  void finish(int l) {
    const int row = t_.row[l];
    t_.out[row] = {t_.n[l], t_.zx[l], t_.zy[l]};
    for (int m = 0; m < 3; ++m)
      if (t_.row[m] == row) take(m);
  }

  // Lane l after a run of `done` rounds: true when its orbit ended.
  bool ended(int l, int done) {
    const bool fresh = t_.row[l] != startRow_[l];  // took its row during the run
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
    return t_.n[l] >= limit_;
  }

  // Up to `rounds` rounds of lane l from the iterate (zx, zy) with the escape test after
  // each; the iterate reached goes to the lane. True when the orbit ended (test failed or
  // limit reached).
  bool checkedRounds(int l, Real zx, Real zy, int rounds) {
    const Real x = t_.x, y = t_.y[l];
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

  // Lane l's iterate repeats the kept one: the orbit moves to the limit.
  void finishRepeating(int l) {
    int& n = t_.n[l];
    const int left = (limit_ - n) % (n - t_.keptAt[l]);
    n = limit_ - left;
    checkedRounds(l, t_.zx[l], t_.zy[l], left);
    finish(l);
  }

  ThreeOrbits t_{};
  int startRow_[3];
  Real startX_[3], startY_[3];  // iterates at the start of the run
  int limit_;
};

}  // namespace

void mandelbrotColumn(Real x, const Real* ys, int count, int limit, MandelbrotOrbit* out) {
  Column(x, ys, count, limit, out).run();
}

}  // namespace vorlane
