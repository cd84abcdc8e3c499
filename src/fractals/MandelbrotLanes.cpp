#include "fractals/MandelbrotLanes.h"

#include <cstddef>

namespace vorlane {

#if defined(__x86_64__)

static_assert(sizeof(long double) == 16 && offsetof(ThreeOrbits, zy) == 48 &&
                  offsetof(ThreeOrbits, x) == 96 && offsetof(ThreeOrbits, y) == 144 &&
                  offsetof(ThreeOrbits, xx) == 192 && offsetof(ThreeOrbits, yy) == 216,
              "the x87 rounds address the orbits by these offsets");

// clang-format off

// One round of the orbit whose zx is st(A) and zy st(A + 1), constants at X and Y, the other
// orbits staying where they are: zx^2 (stored as a double at XX) goes to zx's register while
// (zx + zx) zy + y goes to zy's; then zy^2 (stored as a double at YY), zx^2 - zy^2 + x, and the
// new zx back to its register.
#define VORLANE_LANE_ROUND(A, A1, A2, X, Y, XX, YY) \
  "fld %%st(" A ")\n\t"                              \
  "fmul %%st(0), %%st\n\t"                           \
  "fstl " XX "(%[o])\n\t"                            \
  "fxch %%st(" A1 ")\n\t"                            \
  "fadd %%st(0), %%st\n\t"                           \
  "fmul %%st(" A2 "), %%st\n\t"                      \
  "fldt " Y "(%[o])\n\t"                             \
  "faddp %%st, %%st(1)\n\t"                          \
  "fxch %%st(" A2 ")\n\t"                            \
  "fmul %%st(0), %%st\n\t"                           \
  "fstl " YY "(%[o])\n\t"                            \
  "fsubr %%st(" A1 "), %%st\n\t"                     \
  "fldt " X "(%[o])\n\t"                             \
  "faddp %%st, %%st(1)\n\t"                          \
  "fstp %%st(" A1 ")\n\t"

// A lane's rounded squares' sum into xmm register R.
#define VORLANE_LANE_SUM(XX, YY, R)                 \
  "movsd " XX "(%[o]), %%xmm" R "\n\t"               \
  "addsd " YY "(%[o]), %%xmm" R "\n\t"

int runLaneRounds(ThreeOrbits& o, int rounds) {
  int left = rounds;
  __asm__ volatile(
      "fldt 80(%[o])\n\t"
      "fldt 32(%[o])\n\t"
      "fldt 64(%[o])\n\t"
      "fldt 16(%[o])\n\t"
      "fldt 48(%[o])\n\t"
      "fldt 0(%[o])\n\t"
      "1:\n\t"
      VORLANE_LANE_ROUND("0", "1", "2", "96", "144", "192", "216")
      VORLANE_LANE_ROUND("2", "3", "4", "112", "160", "200", "224")
      VORLANE_LANE_ROUND("4", "5", "6", "128", "176", "208", "232")
      VORLANE_LANE_SUM("192", "216", "0")
      VORLANE_LANE_SUM("200", "224", "1")
      VORLANE_LANE_SUM("208", "232", "2")
      "maxsd %%xmm1, %%xmm0\n\t"
      "maxsd %%xmm2, %%xmm0\n\t"
      "ucomisd %[below], %%xmm0\n\t"
      "jae 2f\n\t"
      "dec %[left]\n\t"
      "jnz 1b\n\t"
      "2:\n\t"
      "fstpt 0(%[o])\n\t"
      "fstpt 48(%[o])\n\t"
      "fstpt 16(%[o])\n\t"
      "fstpt 64(%[o])\n\t"
      "fstpt 32(%[o])\n\t"
      "fstpt 80(%[o])\n\t"
      : [left] "+r"(left)
      : [o] "r"(&o), [below] "m"(kTestBelow)
      : "memory", "cc", "xmm0", "xmm1", "xmm2", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)",
        "st(6)", "st(7)");
  // Left early (left > 0): the round that stopped the rounds was not counted off.
  return rounds - left + (left > 0 ? 1 : 0);
}

#undef VORLANE_LANE_SUM
#undef VORLANE_LANE_ROUND

// clang-format on

#else

int runLaneRounds(ThreeOrbits& o, int rounds) {
  for (int done = 1;; ++done) {
    bool stop = false;
    for (int l = 0; l < 3; ++l) {
      const long double x2 = o.zx[l] * o.zx[l];
      const long double y2 = o.zy[l] * o.zy[l];
      o.xx[l] = static_cast<double>(x2);
      o.yy[l] = static_cast<double>(y2);
      o.zy[l] = 2 * o.zx[l] * o.zy[l] + o.y[l];
      o.zx[l] = x2 - y2 + o.x[l];
      stop = stop || !(o.xx[l] + o.yy[l] < kTestBelow);
    }
    if (stop || done == rounds) return done;
  }
}

#endif

}  // namespace vorlane
