#include "fractals/JuliaKernel.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fractals/JuliaLanes.h"

namespace vorlane {

namespace {

using Real = long double;

void copyBits(Real& to, const Real& from) {
  std::memcpy(&to, &from, sizeof to);
}

bool sameBits(const Real& a, const Real& b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// Why the lanes are exact: every round is the plain loop's and every test is decided exactly
// (see JuliaLanes.h). The last round of an orbit that reaches the limit is left to the plain
// loop, which keeps its squares. An orbit whose iterate repeats one kept earlier, bit for bit,
// never fails its test, and at the limit it stands where it stood a whole number of periods
// earlier. Once the rows run out, a lane without one runs a copy of another lane's orbit: the
// copy computes the same values and writes the same outcome.
class Column {
 public:
  Column(Real zx, const Real* ys, int count, Real p, Real q, int limit, PointOrbit* out)
      : limit_(limit) {
    thread_local std::vector<int> rows;
    rows.resize(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) rows[r] = r;
    t_.rows = rows.data();
    t_.ys = ys;
    t_.end = count;
    t_.p = p;
    t_.q = q;
    t_.startX = zx;
    t_.out = out;
    for (int l = 0; l < 3; ++l) take(l);
  }

  void run() {
    while (copyIntoIdleLanes()) {
      int rounds = limit_;
      for (int l = 0; l < 3; ++l) rounds = std::min(rounds, limit_ - t_.n[l]);
      if (rounds > 1) {
        runJuliaRounds(t_, rounds - 1);
        const int r = t_.repeating;
        if (r >= 0 && sameBits(t_.zx[r], t_.keptX[r]) && sameBits(t_.zy[r], t_.keptY[r]))
          finishRepeating(r);
      }
      for (int l = 0; l < 3; ++l)
        if (t_.row[l] >= 0 && limit_ - t_.n[l] <= 1) finishAtTheLimit(l);
    }
  }

 private:
  void take(int l) {
    if (t_.next < t_.end) {
      startJuliaLane(t_, l, t_.rows[t_.next], t_.ys[t_.next]);
      ++t_.next;
    } else {
      startJuliaLane(t_, l, -1, 0);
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

  // Up to `rounds` rounds of lane l exactly as the plain loop, stopping when its test fails;
  // then its outcome is stored and the lane and its copies take the next rows.
  void finishWithRounds(int l, int rounds) {
    Real zx = t_.zx[l], zy = t_.zy[l], x2 = 0, y2 = 0;
    int n = t_.n[l];
    for (int i = 0; i < rounds && (i == 0 || 4 > x2 + y2); ++i) {
      const Real t = 2 * zx * zy;
      x2 = zx * zx;
      y2 = zy * zy;
      zy = t + t_.q;
      zx = x2 - y2 + t_.p;
      ++n;
    }
    const int row = t_.row[l];
    t_.out[row] = {n, zx, zy, x2, y2};
    for (int m = 0; m < 3; ++m)
      if (t_.row[m] == row) take(m);
  }

  // Lane l has one round left: the plain loop's, with its squares (a lane at the limit
  // already is a fresh one of a limit of 0).
  void finishAtTheLimit(int l) {
    if (t_.n[l] >= limit_) {
      const int row = t_.row[l];
      t_.out[row] = {t_.n[l], t_.zx[l], t_.zy[l], 0, 0};
      for (int m = 0; m < 3; ++m)
        if (t_.row[m] == row) take(m);
      return;
    }
    finishWithRounds(l, 1);
  }

  // Lane l's iterate repeats the kept one: the orbit moves to a whole number of periods
  // before the limit and runs the rest (at least one round, for the squares).
  void finishRepeating(int l) {
    const int n = t_.n[l];
    const int period = n - t_.keptAt[l];
    int left = (limit_ - n) % period;
    if (left == 0) left = period;
    t_.n[l] = limit_ - left;
    finishWithRounds(l, left);
  }

  JuliaLanes t_{};
  int limit_;
};

}  // namespace

void juliaColumn(Real zx, const Real* ys, int count, Real p, Real q, int limit, PointOrbit* out) {
  Column(zx, ys, count, p, q, limit, out).run();
}

}  // namespace vorlane
