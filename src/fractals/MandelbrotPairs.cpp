#include "fractals/MandelbrotPairs.h"

#include <cstddef>

namespace vorlane {

static_assert(sizeof(long double) == 16 && offsetof(TwoOrbits, zy) == 32 &&
                  offsetof(TwoOrbits, y) == 64 && offsetof(TwoOrbits, x) == 96 &&
                  offsetof(TwoOrbits, four) == 112,
              "the x87 rounds address the orbits by these offsets");

#if defined(__x86_64__)

// clang-format off

// One round of the orbit whose zx is st(I) and zy st(I1), the other orbit and the bound 4
// staying where they are. The squares' sum is compared with 4 (at st(7) once the stack is
// full) and a failed test (>= 4 or unordered) is or-ed into FAIL. Then x2 - y2 + x goes into
// zx's register and (zx + zx) zy + y into zy's.
#define VORLANE_X87_ROUND(I, I1, I2, Y, FAIL) \
  "fld %%st(" I ")\n\t"                       \
  "fmul %%st(0), %%st\n\t"                    \
  "fld %%st(" I2 ")\n\t"                      \
  "fmul %%st(0), %%st\n\t"                    \
  "fld %%st(1)\n\t"                           \
  "fadd %%st(1), %%st\n\t"                    \
  "fcomip %%st(7), %%st\n\t"                  \
  "setae %%al\n\t"                            \
  "setp %%ah\n\t"                             \
  "or %%ah, %%al\n\t"                         \
  "or %%al, " FAIL "\n\t"                     \
  "fsubrp %%st, %%st(1)\n\t"                  \
  "fldt 96(%3)\n\t"                           \
  "faddp %%st, %%st(1)\n\t"                   \
  "fxch %%st(" I1 ")\n\t"                     \
  "fadd %%st(0), %%st\n\t"                    \
  "fmulp %%st, %%st(" I2 ")\n\t"              \
  "fldt " Y "(%3)\n\t"                        \
  "faddp %%st, %%st(" I2 ")\n\t"

PairRounds advanceTwoOrbits(TwoOrbits& o, int rounds) {
  int left = rounds;
  unsigned char failA = 0, failB = 0;
  __asm__ volatile(
      "fldt 112(%3)\n\t"
      "fldt 48(%3)\n\t"
      "fldt 16(%3)\n\t"
      "fldt 32(%3)\n\t"
      "fldt 0(%3)\n\t"
      "1:\n\t"
      VORLANE_X87_ROUND("0", "1", "2", "64", "%1")
      VORLANE_X87_ROUND("2", "3", "4", "80", "%2")
      "dec %0\n\t"
      "jz 2f\n\t"
      "mov %1, %%al\n\t"
      "or %2, %%al\n\t"
      "jz 1b\n\t"
      "2:\n\t"
      "fstpt 0(%3)\n\t"
      "fstpt 32(%3)\n\t"
      "fstpt 16(%3)\n\t"
      "fstpt 48(%3)\n\t"
      "fstp %%st(0)\n\t"
      : "+r"(left), "+q"(failA), "+q"(failB)
      : "r"(&o)
      : "memory", "cc", "rax", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)",
        "st(7)");
  return {rounds - left, {failA != 0, failB != 0}};
}

#undef VORLANE_X87_ROUND

// clang-format on

#else

PairRounds advanceTwoOrbits(TwoOrbits& o, int rounds) {
  PairRounds r{0, {false, false}};
  while (r.rounds < rounds && !r.escaped[0] && !r.escaped[1]) {
    for (int l = 0; l < 2; ++l) {
      const long double x2 = o.zx[l] * o.zx[l];
      const long double y2 = o.zy[l] * o.zy[l];
      r.escaped[l] = !(o.four > x2 + y2);
      o.zy[l] = 2 * o.zx[l] * o.zy[l] + o.y[l];
      o.zx[l] = x2 - y2 + o.x;
    }
    ++r.rounds;
  }
  return r;
}

#endif

}  // namespace vorlane
