#pragma once

namespace vorlane {

// Two Mandelbrot orbits of one column (same x, their own y) side by side, laid out for the
// x87 rounds below: 16-byte long doubles at fixed offsets.
struct TwoOrbits {
  long double zx[2];
  long double zy[2];
  long double y[2];
  long double x;
  long double four;  // 4, the escape bound, kept in a register
};

// What a run of rounds ended with.
struct PairRounds {
  int rounds;       // rounds done by both orbits
  bool escaped[2];  // the escape test before a further round fails for that orbit
};

// Up to `rounds` (>= 1) rounds of both orbits, each exactly as the plain loop computes it
// (same operations, same order, same rounding, the escape test on the squares of each round),
// stopping after the round whose squares fail the test for either orbit. Both orbits must be
// allowed their first round. The four values stay in x87 registers, the two orbits overlap
// in the pipeline.
PairRounds advanceTwoOrbits(TwoOrbits& o, int rounds);

}  // namespace vorlane
