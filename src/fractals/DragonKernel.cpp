#include "fractals/DragonKernel.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fractals/ColumnScheduler.h"
#include "fractals/DragonLanes.h"
#include "fractals/PointColumn.h"

namespace vorlane {

namespace {

using Real = long double;

void copyBits(Real& to, const Real& from) {
  std::memcpy(&to, &from, sizeof to);
}

bool sameBits(const Real& a, const Real& b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// The rows of one Dragon Sets column through two x87 lanes. Why that is exact: every round is
// the plain loop's and every test is decided exactly by the lanes; an orbit whose iterate
// repeats one kept earlier, bit for bit, never fails its test, and at the limit it stands
// (limit - n) mod period rounds further on. Once the rows run out, a lane without one runs a
// copy of the other lane's orbit: the copy computes the same values and writes the same
// outcome.
class SetColumn {
 public:
  SetColumn(Real x, const Real* ys, int count, int limit, MandelbrotOrbit* out) : limit_(limit) {
    thread_local std::vector<int> rows;
    rows.resize(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) rows[r] = r;
    t_.rows = rows.data();
    t_.ys = ys;
    t_.end = count;
    t_.x = x;
    t_.out = out;
    for (int l = 0; l < 2; ++l) take(l);
  }

  void run() {
    while (!columnCancelled() && copyIntoIdleLane()) {
      const int rounds = std::min(limit_ - t_.n[0], limit_ - t_.n[1]);
      if (rounds > 0) {
        runDragonSetRounds(t_, rounds);
        const int r = t_.repeating;
        if (r >= 0 && sameBits(t_.zx[r], t_.keptX[r]) && sameBits(t_.zy[r], t_.keptY[r]))
          finishRepeating(r);
      }
      for (int l = 0; l < 2; ++l)
        if (t_.row[l] >= 0 && t_.n[l] >= limit_) finish(l);
    }
  }

 private:
  void take(int l) {
    if (t_.next < t_.end) {
      startDragonSetLane(t_, l, t_.rows[t_.next], t_.ys[t_.next]);
      ++t_.next;
    } else {
      startDragonSetLane(t_, l, -1, 0);
    }
  }

  // A lane without a row copies the other lane; false when neither has a row.
  bool copyIntoIdleLane() {
    if (t_.row[0] < 0 && t_.row[1] < 0) return false;
    for (int l = 0; l < 2; ++l) {
      const int from = 1 - l;
      if (t_.row[l] >= 0) continue;
      copyBits(t_.zx[l], t_.zx[from]);
      copyBits(t_.zy[l], t_.zy[from]);
      copyBits(t_.y[l], t_.y[from]);
      copyBits(t_.keptX[l], t_.keptX[from]);
      copyBits(t_.keptY[l], t_.keptY[from]);
      t_.keptAt[l] = t_.keptAt[from];
      t_.distance[l] = t_.distance[from];
      t_.n[l] = t_.n[from];
      t_.row[l] = t_.row[from];
      ++t_.active;
    }
    return true;
  }

  // Stores lane l's outcome; the lane and its copy take the next rows.
  void finish(int l) {
    const int row = t_.row[l];
    t_.out[row] = {t_.n[l], t_.zx[l], t_.zy[l]};
    for (int m = 0; m < 2; ++m)
      if (t_.row[m] == row) take(m);
  }

  // Lane l's iterate repeats the kept one: the orbit moves to the limit.
  void finishRepeating(int l) {
    int& n = t_.n[l];
    const int left = (limit_ - n) % (n - t_.keptAt[l]);
    n = limit_;
    for (int i = 0; i < left; ++i) dragonSetRound(t_.zx[l], t_.zy[l], t_.x, t_.y[l]);
    finish(l);
  }

  DragonSetLanes t_{};
  int limit_;
};

}  // namespace

void dragonSetColumn(Real x, const Real* ys, int count, int limit, MandelbrotOrbit* out) {
  SetColumn(x, ys, count, limit, out).run();
}

void dragonPointColumn(Real zx, const Real* ys, int count, Real p, Real q, int limit,
                       PointOrbit* out) {
  PointColumn<2>(zx, ys, count, p, q, limit, out, runDragonPointRounds, dragonPointRound).run();
}

}  // namespace vorlane
