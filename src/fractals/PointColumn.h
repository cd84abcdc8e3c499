#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "fractals/ColumnScheduler.h"
#include "fractals/JuliaLanes.h"

namespace vorlane {

// One round of a point generator exactly as its plain loop: the squares of the iterate, then
// the next iterate.
using PointRound = void (*)(long double& zx, long double& zy, long double& x2, long double& y2,
                            long double p, long double q);

// The rows of one column of a point generator through K x87 lanes (PointLanes). Why that is
// exact: every round is the plain loop's and every test is decided exactly by the lanes. The
// last round of an orbit that reaches the limit is left to the plain round, which keeps its
// squares. An orbit whose iterate repeats one kept earlier, bit for bit, never fails its
// test, and at the limit it stands where it stood a whole number of periods earlier. Once the
// rows run out, a lane without one runs a copy of another lane's orbit: the copy computes the
// same values and writes the same outcome.
template <int K>
class PointColumn {
 public:
  using Lanes = PointLanes<K>;
  using Rounds = int (*)(Lanes&, int);

  PointColumn(long double zx, const long double* ys, int count, long double p, long double q,
              int limit, PointOrbit* out, Rounds rounds, PointRound round)
      : limit_(limit), rounds_(rounds), round_(round) {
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
    for (int l = 0; l < K; ++l) take(l);
  }

  void run() {
    while (!columnCancelled() && copyIntoIdleLanes()) {
      int rounds = limit_;
      for (int l = 0; l < K; ++l) rounds = std::min(rounds, limit_ - t_.n[l]);
      if (rounds > 1) {
        rounds_(t_, rounds - 1);
        const int r = t_.repeating;
        if (r >= 0 && sameBits(t_.zx[r], t_.keptX[r]) && sameBits(t_.zy[r], t_.keptY[r]))
          finishRepeating(r);
      }
      for (int l = 0; l < K; ++l)
        if (t_.row[l] >= 0 && limit_ - t_.n[l] <= 1) finishAtTheLimit(l);
    }
  }

 private:
  static bool sameBits(const long double& a, const long double& b) {
    return std::memcmp(&a, &b, 10) == 0;
  }

  void take(int l) {
    if (t_.next < t_.end) {
      startPointLane(t_, l, t_.rows[t_.next], t_.ys[t_.next]);
      ++t_.next;
    } else {
      startPointLane(t_, l, -1, 0);
    }
  }

  // Lanes without a row copy a lane that has one; false when no lane has a row.
  bool copyIntoIdleLanes() {
    int from = 0;
    while (from < K && t_.row[from] < 0) ++from;
    if (from == K) return false;
    for (int l = 0; l < K; ++l) {
      if (t_.row[l] >= 0) continue;
      std::memcpy(&t_.zx[l], &t_.zx[from], sizeof t_.zx[l]);
      std::memcpy(&t_.zy[l], &t_.zy[from], sizeof t_.zy[l]);
      std::memcpy(&t_.keptX[l], &t_.keptX[from], sizeof t_.keptX[l]);
      std::memcpy(&t_.keptY[l], &t_.keptY[from], sizeof t_.keptY[l]);
      t_.keptAt[l] = t_.keptAt[from];
      t_.distance[l] = t_.distance[from];
      t_.n[l] = t_.n[from];
      t_.row[l] = t_.row[from];
      ++t_.active;
    }
    return true;
  }

  // Up to `rounds` (>= 1) plain rounds of lane l, stopping when its test fails; then its
  // outcome is stored and the lane and its copies take the next rows.
  void finishWithRounds(int l, int rounds) {
    long double zx = t_.zx[l], zy = t_.zy[l], x2 = 0, y2 = 0;
    int n = t_.n[l];
    for (int i = 0; i < rounds && (i == 0 || 4 > x2 + y2); ++i) {
      round_(zx, zy, x2, y2, t_.p, t_.q);
      ++n;
    }
    store(l, {n, zx, zy, x2, y2});
  }

  void store(int l, const PointOrbit& o) {
    const int row = t_.row[l];
    t_.out[row] = o;
    for (int m = 0; m < K; ++m)
      if (t_.row[m] == row) take(m);
  }

  // Lane l has one round left (or none: a fresh lane of a limit of 0).
  void finishAtTheLimit(int l) {
    if (t_.n[l] >= limit_)
      store(l, {t_.n[l], t_.zx[l], t_.zy[l], 0, 0});
    else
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

  Lanes t_{};
  int limit_;
  Rounds rounds_;
  PointRound round_;
};

}  // namespace vorlane
