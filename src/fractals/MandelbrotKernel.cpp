#include "fractals/MandelbrotKernel.h"

#include <algorithm>
#include <cstring>

#include "fractals/MandelbrotPairs.h"

namespace vorlane {

namespace {

using Real = long double;

// Rounds between looks for a repeating orbit.
constexpr int kBlock = 32;

// The iterate as stored bits: two iterates are the same only when every bit is (the signs of
// zeros can steer later rounds).
struct Iterate {
  unsigned char bytes[2][10];
  friend bool operator==(const Iterate& a, const Iterate& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
};

// One pixel's orbit on its way, with what the look for a repeating orbit keeps (Brent's
// method: the iterate is kept at growing distances and compared at block ends). Comparing
// iterates is enough: both compared rounds passed their escape test, and every later round
// (squares and tests included) depends on the iterate alone, so the orbit repeats from there
// on, never escapes, and its iterate at the limit is the one (limit - n) mod period rounds
// further on.
struct Orbit {
  int row = -1;
  int n = 1;
  bool escaped = false;  // the escape test before round n + 1 failed
  Iterate kept{};
  int keptAt = 1;
  int distance = kBlock;
};

Iterate iterateOf(const TwoOrbits& t, int l) {
  Iterate it;
  std::memcpy(it.bytes[0], &t.zx[l], 10);
  std::memcpy(it.bytes[1], &t.zy[l], 10);
  return it;
}

void plainRound(TwoOrbits& t, int l) {
  const Real x2 = t.zx[l] * t.zx[l];
  const Real y2 = t.zy[l] * t.zy[l];
  t.zy[l] = 2 * t.zx[l] * t.zy[l] + t.y[l];
  t.zx[l] = x2 - y2 + t.x;
}

// At a block end: true when the orbit is finished by a cycle (then moved to the limit).
bool finishedByCycle(Orbit& o, TwoOrbits& t, int l, int limit) {
  const Iterate now = iterateOf(t, l);
  if (now == o.kept && o.n > o.keptAt) {
    for (int left = (limit - o.n) % (o.n - o.keptAt); left > 0; --left) plainRound(t, l);
    o.n = limit;
    return true;
  }
  if (o.n - o.keptAt >= o.distance) {
    o.kept = now;
    o.keptAt = o.n;
    o.distance *= 2;
  }
  return false;
}

// Two lanes of orbits in one column; a lane whose orbit ends takes the next row.
class Column {
 public:
  Column(Real x, const Real* ys, int count, int limit, MandelbrotOrbit* out)
      : ys_(ys), count_(count), limit_(limit), out_(out) {
    t_.x = x;
    t_.four = 4;
    for (int l = 0; l < 2; ++l) next(l);
  }

  void run() {
    while (orbit_[0].row >= 0 || orbit_[1].row >= 0) {
      const int l = orbit_[0].row < 0 ? 1 : 0;
      if (orbit_[1 - l].row < 0) {
        finishAlone(l);
        continue;
      }
      stepBoth();
    }
  }

 private:
  // A new row in lane l, or none; an orbit that is done before its first round (limit 1)
  // is stored at once.
  void next(int l) {
    for (;;) {
      orbit_[l] = Orbit{};
      if (nextRow_ >= count_) return;
      orbit_[l].row = nextRow_++;
      t_.zx[l] = t_.zy[l] = 0;
      t_.y[l] = ys_[orbit_[l].row];
      if (orbit_[l].n < limit_) return;
      store(l);
    }
  }

  void store(int l) { out_[orbit_[l].row] = {orbit_[l].n, t_.zx[l], t_.zy[l]}; }

  // After rounds: true when lane l's orbit is done.
  bool done(int l) {
    Orbit& o = orbit_[l];
    if (o.escaped || o.n >= limit_) return true;
    return (o.n - 1) % kBlock == 0 && finishedByCycle(o, t_, l, limit_);
  }

  // Rounds up to lane l's next block end or its limit.
  int roundsAllowed(int l) const {
    const int n = orbit_[l].n;
    return std::min(kBlock - (n - 1) % kBlock, limit_ - n);
  }

  void stepBoth() {
    const int rounds = std::min(roundsAllowed(0), roundsAllowed(1));
    const PairRounds r = advanceTwoOrbits(t_, rounds);
    for (int l = 0; l < 2; ++l) {
      orbit_[l].n += r.rounds;
      orbit_[l].escaped = r.escaped[l];
    }
    for (int l = 0; l < 2; ++l)
      if (done(l)) {
        store(l);
        next(l);
      }
  }

  // The last orbit of the column, with lane 1 - l idle: rounds by the pair, the idle lane
  // running a copy of the same orbit.
  void finishAlone(int l) {
    const int other = 1 - l;
    t_.zx[other] = t_.zx[l];
    t_.zy[other] = t_.zy[l];
    t_.y[other] = t_.y[l];
    orbit_[other] = orbit_[l];
    orbit_[other].row = -2;  // a shadow, never stored
    while (!done(l)) {
      const PairRounds r = advanceTwoOrbits(t_, roundsAllowed(l));
      orbit_[l].n += r.rounds;
      orbit_[l].escaped = r.escaped[l];
    }
    store(l);
    orbit_[l] = Orbit{};
    orbit_[other] = Orbit{};
  }

  TwoOrbits t_{};
  Orbit orbit_[2];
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
