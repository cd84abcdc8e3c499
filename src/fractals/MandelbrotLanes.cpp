#include "fractals/MandelbrotLanes.h"

#include <cstddef>
#include <cstring>

namespace vorlane {

void startLane(ThreeOrbits& o, int l, int row, long double y) {
  o.active += (row >= 0 ? 1 : 0) - (o.row[l] >= 0 ? 1 : 0);
  o.row[l] = row;
  o.zx[l] = 0;
  o.zy[l] = 0;
  o.x[l] = row >= 0 ? o.columnX : 0;
  o.y[l] = row >= 0 ? y : 0;
  o.xx[l] = o.yy[l] = 0;
  o.n[l] = 1;
  o.keptX[l] = 0;
  o.keptY[l] = 0;
  o.keptAt[l] = 1;
  o.distance[l] = kFirstDistance;
}

#if defined(__x86_64__) && !defined(VORLANE_PORTABLE_LANES)

static_assert(sizeof(long double) == 16 && sizeof(MandelbrotOrbit) == 48 &&
                  offsetof(MandelbrotOrbit, zx) == 16 && offsetof(MandelbrotOrbit, zy) == 32 &&
                  offsetof(ThreeOrbits, zy) == 48 && offsetof(ThreeOrbits, x) == 96 &&
                  offsetof(ThreeOrbits, y) == 144 && offsetof(ThreeOrbits, xx) == 192 &&
                  offsetof(ThreeOrbits, yy) == 216,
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
#define VORLANE_LANE_SUM(XX, YY, R)                  \
  "movsd " XX "(%[o]), %%xmm" R "\n\t"               \
  "addsd " YY "(%[o]), %%xmm" R "\n\t"

// Leaves the rounds (label 2) when the test of the lane whose sum is in xmm R is open.
#define VORLANE_LANE_OPEN(L, R)                      \
  "ucomisd %[below], %%xmm" R "\n\t"                 \
  "jb 5" L "f\n\t"                                   \
  "ucomisd %[above], %%xmm" R "\n\t"                 \
  "jbe 2f\n\t"                                       \
  "5" L ":\n\t"

// Lane L (zx at st(A), constants at X and Y, count at N, row at W, squares at XX and YY, kept
// iterate at KX, KY, KAT, DIST), when its sum in xmm R shows an escape: stores its outcome to
// out[row] and takes the next row with z = 0 and count 1 (z = 0 kept), or goes idle.
#define VORLANE_LANE_ESCAPE(L, R, A, A1, A2, X, Y, N, W, XX, YY, KX, KY, KAT, DIST) \
  "ucomisd %[above], %%xmm" R "\n\t"                 \
  "jbe 6" L "f\n\t"                                  \
  "mov %[rounds], %%eax\n\t"                         \
  "sub %[left], %%eax\n\t"                           \
  "inc %%eax\n\t"                                    \
  "mov " N "(%[o]), %%ecx\n\t"                       \
  "add %%eax, %%ecx\n\t"                             \
  "movslq " W "(%[o]), %%rdx\n\t"                    \
  "imul $48, %%rdx, %%rdx\n\t"                       \
  "add %c[OUT](%[o]), %%rdx\n\t"                     \
  "mov %%ecx, (%%rdx)\n\t"                           \
  "fld %%st(" A ")\n\t"                              \
  "fstpt 16(%%rdx)\n\t"                              \
  "fld %%st(" A1 ")\n\t"                             \
  "fstpt 32(%%rdx)\n\t"                              \
  "fldz\n\t"                                         \
  "fstp %%st(" A1 ")\n\t"                            \
  "fldz\n\t"                                         \
  "fstp %%st(" A2 ")\n\t"                            \
  "neg %%eax\n\t"                                    \
  "inc %%eax\n\t"                                    \
  "mov %%eax, " N "(%[o])\n\t"                       \
  "xorps %%xmm4, %%xmm4\n\t"                         \
  "movsd %%xmm4, " XX "(%[o])\n\t"                   \
  "movsd %%xmm4, " YY "(%[o])\n\t"                   \
  "movups %%xmm4, " KX "(%[o])\n\t"                  \
  "movups %%xmm4, " KY "(%[o])\n\t"                  \
  "movl $1, " KAT "(%[o])\n\t"                       \
  "movl %[first], " DIST "(%[o])\n\t"                \
  "movslq %c[NEXT](%[o]), %%rax\n\t"                 \
  "cmp %c[END](%[o]), %%eax\n\t"                     \
  "jae 7" L "f\n\t"                                  \
  "mov %c[ROWS](%[o]), %%rdx\n\t"                    \
  "mov (%%rdx,%%rax,4), %%ecx\n\t"                   \
  "mov %%ecx, " W "(%[o])\n\t"                       \
  "shl $4, %%rax\n\t"                                \
  "add %c[YS](%[o]), %%rax\n\t"                      \
  "movups (%%rax), %%xmm4\n\t"                       \
  "movups %%xmm4, " Y "(%[o])\n\t"                   \
  "incl %c[NEXT](%[o])\n\t"                          \
  "jmp 6" L "f\n\t"                                  \
  "7" L ":\n\t"                                      \
  "movl $-1, " W "(%[o])\n\t"                        \
  "movups %%xmm4, " X "(%[o])\n\t"                   \
  "movups %%xmm4, " Y "(%[o])\n\t"                   \
  "decl %c[ACTIVE](%[o])\n\t"                        \
  "6" L ":\n\t"

// The look of lane L (zx at st(A), zy at st(A1), the offsets as in VORLANE_LANE_ESCAPE): leaves
// the rounds (label 2) when its iterate equals the kept one in value at a later count (the
// caller compares the bits); keeps it when the distance from the kept one has been reached.
#define VORLANE_LANE_LOOK(L, A, A1, A2, N, W, KX, KY, KAT, DIST) \
  "cmpl $0, " W "(%[o])\n\t"                         \
  "jl 9" L "f\n\t"                                   \
  "mov %[rounds], %%eax\n\t"                         \
  "sub %[left], %%eax\n\t"                           \
  "inc %%eax\n\t"                                    \
  "add " N "(%[o]), %%eax\n\t"                       \
  "cmp " KAT "(%[o]), %%eax\n\t"                     \
  "jle 9" L "f\n\t"                                  \
  "fldt " KX "(%[o])\n\t"                            \
  "fucomip %%st(" A1 "), %%st\n\t"                   \
  "jne 8" L "f\n\t"                                  \
  "fldt " KY "(%[o])\n\t"                            \
  "fucomip %%st(" A2 "), %%st\n\t"                   \
  "jne 8" L "f\n\t"                                  \
  "movl $" L ", %c[REP](%[o])\n\t"                   \
  "jmp 2f\n\t"                                       \
  "8" L ":\n\t"                                      \
  "mov %%eax, %%ecx\n\t"                             \
  "sub " KAT "(%[o]), %%ecx\n\t"                     \
  "cmp " DIST "(%[o]), %%ecx\n\t"                    \
  "jl 9" L "f\n\t"                                   \
  "fld %%st(" A ")\n\t"                              \
  "fstpt " KX "(%[o])\n\t"                           \
  "fld %%st(" A1 ")\n\t"                             \
  "fstpt " KY "(%[o])\n\t"                           \
  "mov %%eax, " KAT "(%[o])\n\t"                     \
  "mov " DIST "(%[o]), %%ecx\n\t"                    \
  "cmp $0x40000000, %%ecx\n\t"                       \
  "jae 9" L "f\n\t"                                  \
  "add %%ecx, %%ecx\n\t"                             \
  "mov %%ecx, " DIST "(%[o])\n\t"                    \
  "9" L ":\n\t"

// Registers between rounds: st(0) zx[0], st(1) zy[0], st(2) zx[1], st(3) zy[1], st(4) zx[2],
// st(5) zy[2]; a lane's round pushes one temporary on top (every index one deeper while it
// lives), st(6) and st(7) stay free. xmm0..xmm2 hold the lanes' rounded sums of the round,
// xmm3 their maximum, xmm4 zeros for a refilled lane; eax, ecx, rdx are scratch, [left] the
// rounds still to run, [o] the ThreeOrbits.
//
// Labels: 1 the rounds; 2 the way out (iterates back to memory); 3 a sum not below
// kTestBelow: each lane's open check, then each lane's escape; 4 after a round's tests: the
// count down to the look; 5 the look; 6 the count of rounds left. Per lane L (0..2): 5L its
// test is not open; 6L its escape handled or not needed; 7L no row left, it goes idle; 8L its
// iterate differs from the kept one; 9L its look done.
int runLaneRounds(ThreeOrbits& o, int rounds) {
  int left = rounds;
  o.repeating = -1;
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
      "movapd %%xmm0, %%xmm3\n\t"
      "maxsd %%xmm1, %%xmm3\n\t"
      "maxsd %%xmm2, %%xmm3\n\t"
      "ucomisd %[below], %%xmm3\n\t"
      "jae 3f\n\t"
      "4:\n\t"
      "decl %c[UNTIL](%[o])\n\t"
      "jz 5f\n\t"
      "6:\n\t"
      "dec %[left]\n\t"
      "jnz 1b\n\t"
      "jmp 2f\n\t"
      "3:\n\t"
      VORLANE_LANE_OPEN("0", "0")
      VORLANE_LANE_OPEN("1", "1")
      VORLANE_LANE_OPEN("2", "2")
      VORLANE_LANE_ESCAPE("0", "0", "0", "1", "2", "96", "144", "%c[N]", "%c[ROW]", "192", "216",
                          "%c[KX]", "%c[KY]", "%c[KAT]", "%c[DIST]")
      VORLANE_LANE_ESCAPE("1", "1", "2", "3", "4", "112", "160", "%c[N]+4", "%c[ROW]+4", "200",
                          "224", "%c[KX]+16", "%c[KY]+16", "%c[KAT]+4", "%c[DIST]+4")
      VORLANE_LANE_ESCAPE("2", "2", "4", "5", "6", "128", "176", "%c[N]+8", "%c[ROW]+8", "208",
                          "232", "%c[KX]+32", "%c[KY]+32", "%c[KAT]+8", "%c[DIST]+8")
      "cmpl $0, %c[ACTIVE](%[o])\n\t"
      "je 2f\n\t"
      "jmp 4b\n\t"
      "5:\n\t"
      "movl %[check], %c[UNTIL](%[o])\n\t"
      VORLANE_LANE_LOOK("0", "0", "1", "2", "%c[N]", "%c[ROW]", "%c[KX]", "%c[KY]", "%c[KAT]",
                        "%c[DIST]")
      VORLANE_LANE_LOOK("1", "2", "3", "4", "%c[N]+4", "%c[ROW]+4", "%c[KX]+16", "%c[KY]+16",
                        "%c[KAT]+4", "%c[DIST]+4")
      VORLANE_LANE_LOOK("2", "4", "5", "6", "%c[N]+8", "%c[ROW]+8", "%c[KX]+32", "%c[KY]+32",
                        "%c[KAT]+8", "%c[DIST]+8")
      "jmp 6b\n\t"
      "2:\n\t"
      "fstpt 0(%[o])\n\t"
      "fstpt 48(%[o])\n\t"
      "fstpt 16(%[o])\n\t"
      "fstpt 64(%[o])\n\t"
      "fstpt 32(%[o])\n\t"
      "fstpt 80(%[o])\n\t"
      : [left] "+r"(left)
      : [o] "r"(&o), [rounds] "r"(rounds), [below] "m"(kTestBelow), [above] "m"(kTestAbove),
        [N] "i"(offsetof(ThreeOrbits, n)), [ROW] "i"(offsetof(ThreeOrbits, row)),
        [ACTIVE] "i"(offsetof(ThreeOrbits, active)), [NEXT] "i"(offsetof(ThreeOrbits, next)),
        [END] "i"(offsetof(ThreeOrbits, end)), [ROWS] "i"(offsetof(ThreeOrbits, rows)),
        [YS] "i"(offsetof(ThreeOrbits, ys)), [OUT] "i"(offsetof(ThreeOrbits, out)),
        [KX] "i"(offsetof(ThreeOrbits, keptX)), [KY] "i"(offsetof(ThreeOrbits, keptY)),
        [KAT] "i"(offsetof(ThreeOrbits, keptAt)), [DIST] "i"(offsetof(ThreeOrbits, distance)),
        [UNTIL] "i"(offsetof(ThreeOrbits, untilLook)), [REP] "i"(offsetof(ThreeOrbits, repeating)),
        [check] "i"(kCheckRounds), [first] "i"(kFirstDistance)
      : "memory", "cc", "rax", "rcx", "rdx", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "st",
        "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
  // Left early (left > 0): the round that stopped the rounds was not counted off.
  const int done = rounds - left + (left > 0 ? 1 : 0);
  for (int& n : o.n) n += done;
  return done;
}

#undef VORLANE_LANE_LOOK
#undef VORLANE_LANE_ESCAPE
#undef VORLANE_LANE_OPEN
#undef VORLANE_LANE_SUM
#undef VORLANE_LANE_ROUND

// clang-format on

#else

namespace {

// Lane l escaped after `done` rounds of the run: its outcome stored, it takes the next row.
void refill(ThreeOrbits& o, int l, int done) {
  o.out[o.row[l]] = {o.n[l] + done, o.zx[l], o.zy[l]};
  if (o.next < o.end) {
    startLane(o, l, o.rows[o.next], o.ys[o.next]);
    ++o.next;
  } else {
    startLane(o, l, -1, 0);
  }
  o.n[l] -= done;
}

// The look of lane l at count n: true when its iterate repeats the kept one.
bool repeats(ThreeOrbits& o, int l, int n) {
  if (o.row[l] < 0 || n <= o.keptAt[l]) return false;
  if (o.zx[l] == o.keptX[l] && o.zy[l] == o.keptY[l]) return true;
  if (n - o.keptAt[l] >= o.distance[l]) {
    std::memcpy(&o.keptX[l], &o.zx[l], sizeof o.zx[l]);
    std::memcpy(&o.keptY[l], &o.zy[l], sizeof o.zy[l]);
    o.keptAt[l] = n;
    if (o.distance[l] < 0x40000000) o.distance[l] *= 2;
  }
  return false;
}

}  // namespace

int runLaneRounds(ThreeOrbits& o, int rounds) {
  o.repeating = -1;
  int done = 0;
  while (done < rounds) {
    ++done;
    bool open = false;
    for (int l = 0; l < 3; ++l) {
      const long double x2 = o.zx[l] * o.zx[l];
      const long double y2 = o.zy[l] * o.zy[l];
      o.xx[l] = static_cast<double>(x2);
      o.yy[l] = static_cast<double>(y2);
      o.zy[l] = 2 * o.zx[l] * o.zy[l] + o.y[l];
      o.zx[l] = x2 - y2 + o.x[l];
      const double sum = o.xx[l] + o.yy[l];
      open = open || (!(sum < kTestBelow) && !(sum > kTestAbove));
    }
    if (open) break;
    for (int l = 0; l < 3; ++l)
      if (o.xx[l] + o.yy[l] > kTestAbove) refill(o, l, done);
    if (o.active == 0) break;
    if (--o.untilLook > 0) continue;
    o.untilLook = kCheckRounds;
    for (int l = 0; l < 3 && o.repeating < 0; ++l)
      if (repeats(o, l, o.n[l] + done)) o.repeating = l;
    if (o.repeating >= 0) break;
  }
  for (int& n : o.n) n += done;
  return done;
}

#endif

}  // namespace vorlane
