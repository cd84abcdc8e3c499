#include "fractals/MandelbrotLanes.h"

#include <cstddef>
#include <cstring>

namespace vorlane {

void startLane(ThreeOrbits& o, int l, int row, long double y) {
  o.active += (row >= 0 ? 1 : 0) - (o.row[l] >= 0 ? 1 : 0);
  o.row[l] = row;
  o.zx[l] = 0;
  o.zy[l] = 0;
  o.y[l] = y;
  o.xx[l] = o.yy[l] = 0;
  o.n[l] = 1;
  o.keptX[l] = 0;
  o.keptY[l] = 0;
  o.keptAt[l] = 1;
  o.distance[l] = kFirstDistance;
}

#if defined(__x86_64__) && !defined(VORLANE_PORTABLE_LANES)

static_assert(sizeof(long double) == 16 && sizeof(MandelbrotOrbit) == 48 &&
                  offsetof(MandelbrotOrbit, zx) == 16 && offsetof(MandelbrotOrbit, zy) == 32,
              "the x87 rounds store outcomes by these offsets");

// clang-format off

// One round of lane L, whose zx is st(A) and zy st(A + 1) (A1 = A + 1, A2 = A + 2), the
// column's x in st(6), st(7) free: zx^2 (stored as a double) goes to zx's register while
// (zx + zx) zy goes to zy's; then zy^2 (stored as a double), zx^2 - zy^2 + x back to zx's
// register and the lane's y added to zy's.
#define VORLANE_LANE_ROUND(L, A, A1, A2)             \
  "fld %%st(" A ")\n\t"                              \
  "fmul %%st(0), %%st\n\t"                           \
  "fstl %c[XX]+8*" L "(%[o])\n\t"                    \
  "fxch %%st(" A1 ")\n\t"                            \
  "fadd %%st(0), %%st\n\t"                           \
  "fmul %%st(" A2 "), %%st\n\t"                      \
  "fxch %%st(" A2 ")\n\t"                            \
  "fmul %%st(0), %%st\n\t"                           \
  "fstl %c[YY]+8*" L "(%[o])\n\t"                    \
  "fsubr %%st(" A1 "), %%st\n\t"                     \
  "fadd %%st(7), %%st\n\t"                           \
  "fstp %%st(" A1 ")\n\t"                            \
  "fldt %c[Y]+16*" L "(%[o])\n\t"                    \
  "faddp %%st, %%st(" A2 ")\n\t"

// Lane L's rounded squares' sum into xmm L.
#define VORLANE_LANE_SUM(L)                          \
  "movsd %c[XX]+8*" L "(%[o]), %%xmm" L "\n\t"       \
  "addsd %c[YY]+8*" L "(%[o]), %%xmm" L "\n\t"

// Leaves the rounds (label 2) when lane L's test is open.
#define VORLANE_LANE_OPEN(L)                         \
  "ucomisd %%xmm" L ", %%xmm7\n\t"                   \
  "ja 5" L "f\n\t"                                   \
  "ucomisd %[above], %%xmm" L "\n\t"                 \
  "jbe 2f\n\t"                                       \
  "5" L ":\n\t"

// Lane L (zx at st(A)), when its sum shows an escape: stores its outcome to out[row] and
// takes the next row with z = 0, count 1 and z = 0 kept, or is left without a row.
#define VORLANE_LANE_ESCAPE(L, A, A1, A2)            \
  "ucomisd %[above], %%xmm" L "\n\t"                 \
  "jbe 6" L "f\n\t"                                  \
  "mov %[rounds], %%eax\n\t"                         \
  "sub %[left], %%eax\n\t"                           \
  "inc %%eax\n\t"                                    \
  "mov %c[N]+4*" L "(%[o]), %%ecx\n\t"               \
  "add %%eax, %%ecx\n\t"                             \
  "movslq %c[ROW]+4*" L "(%[o]), %%rdx\n\t"          \
  "imul $48, %%rdx, %%rdx\n\t"                       \
  "add %c[OUT](%[o]), %%rdx\n\t"                     \
  "mov %%ecx, (%%rdx)\n\t"                           \
  "fld %%st(" A ")\n\t"                              \
  "fstpt 16(%%rdx)\n\t"                              \
  "fld %%st(" A1 ")\n\t"                             \
  "fstpt 32(%%rdx)\n\t"                              \
  "movslq %c[NEXT](%[o]), %%rcx\n\t"                 \
  "cmp %c[END](%[o]), %%ecx\n\t"                     \
  "jge 7" L "f\n\t"                                  \
  "mov %c[ROWS](%[o]), %%rdx\n\t"                    \
  "mov (%%rdx,%%rcx,4), %%edx\n\t"                   \
  "mov %%edx, %c[ROW]+4*" L "(%[o])\n\t"             \
  "shl $4, %%rcx\n\t"                                \
  "add %c[YS](%[o]), %%rcx\n\t"                      \
  "movups (%%rcx), %%xmm4\n\t"                       \
  "movups %%xmm4, %c[Y]+16*" L "(%[o])\n\t"          \
  "incl %c[NEXT](%[o])\n\t"                          \
  "neg %%eax\n\t"                                    \
  "inc %%eax\n\t"                                    \
  "mov %%eax, %c[N]+4*" L "(%[o])\n\t"               \
  "fldz\n\t"                                         \
  "fstp %%st(" A1 ")\n\t"                            \
  "fldz\n\t"                                         \
  "fstp %%st(" A2 ")\n\t"                            \
  "xorps %%xmm4, %%xmm4\n\t"                         \
  "movsd %%xmm4, %c[XX]+8*" L "(%[o])\n\t"           \
  "movsd %%xmm4, %c[YY]+8*" L "(%[o])\n\t"           \
  "movups %%xmm4, %c[KX]+16*" L "(%[o])\n\t"         \
  "movups %%xmm4, %c[KY]+16*" L "(%[o])\n\t"         \
  "movl $1, %c[KAT]+4*" L "(%[o])\n\t"               \
  "movl %[first], %c[DIST]+4*" L "(%[o])\n\t"        \
  "jmp 6" L "f\n\t"                                  \
  "7" L ":\n\t"                                      \
  "movl $-1, %c[ROW]+4*" L "(%[o])\n\t"              \
  "decl %c[ACTIVE](%[o])\n\t"                        \
  "6" L ":\n\t"

// The look of lane L (zx at st(A), zy at st(A1)): leaves the rounds (label 2) when its
// iterate equals the kept one in value at a later count (the caller compares the bits);
// keeps it when the distance from the kept one has been reached.
#define VORLANE_LANE_LOOK(L, A, A1, A2)              \
  "mov %[rounds], %%eax\n\t"                         \
  "sub %[left], %%eax\n\t"                           \
  "inc %%eax\n\t"                                    \
  "add %c[N]+4*" L "(%[o]), %%eax\n\t"               \
  "cmp %c[KAT]+4*" L "(%[o]), %%eax\n\t"             \
  "jle 9" L "f\n\t"                                  \
  "fldt %c[KX]+16*" L "(%[o])\n\t"                   \
  "fucomip %%st(" A1 "), %%st\n\t"                   \
  "jne 8" L "f\n\t"                                  \
  "fldt %c[KY]+16*" L "(%[o])\n\t"                   \
  "fucomip %%st(" A2 "), %%st\n\t"                   \
  "jne 8" L "f\n\t"                                  \
  "movl $" L ", %c[REP](%[o])\n\t"                   \
  "jmp 2f\n\t"                                       \
  "8" L ":\n\t"                                      \
  "mov %%eax, %%ecx\n\t"                             \
  "sub %c[KAT]+4*" L "(%[o]), %%ecx\n\t"             \
  "cmp %c[DIST]+4*" L "(%[o]), %%ecx\n\t"            \
  "jl 9" L "f\n\t"                                   \
  "fld %%st(" A ")\n\t"                              \
  "fstpt %c[KX]+16*" L "(%[o])\n\t"                  \
  "fld %%st(" A1 ")\n\t"                             \
  "fstpt %c[KY]+16*" L "(%[o])\n\t"                  \
  "mov %%eax, %c[KAT]+4*" L "(%[o])\n\t"             \
  "mov %c[DIST]+4*" L "(%[o]), %%ecx\n\t"            \
  "cmp $0x40000000, %%ecx\n\t"                       \
  "jae 9" L "f\n\t"                                  \
  "add %%ecx, %%ecx\n\t"                             \
  "mov %%ecx, %c[DIST]+4*" L "(%[o])\n\t"            \
  "9" L ":\n\t"

// Registers while the rounds run: st(0) zx[0], st(1) zy[0], st(2) zx[1], st(3) zy[1],
// st(4) zx[2], st(5) zy[2], st(6) the column's x; st(7) is free for the temporary a lane's
// round pushes (every index one deeper while it lives). xmm0..xmm2 hold the lanes' rounded
// sums of the round, xmm3 their maximum, xmm4 scratch, xmm7 kTestBelow; eax, ecx, rdx are
// scratch, [left] the rounds still to run, [until] the rounds to the next look, [o] the
// ThreeOrbits.
//
// Labels: 1 the rounds; 2 the way out (iterates back to memory); 3 a sum not below
// kTestBelow: each lane's open check, then each lane's escape; 4 after a round's tests: the
// count down to the look; 5 the look; 6 the count of rounds left. Per lane L (0..2): 5L its
// test is not open; 6L its escape handled or not needed; 7L no row left, the lane is left
// without one; 8L its iterate differs from the kept one; 9L its look done.
int runLaneRounds(ThreeOrbits& o, int rounds) {
  int left = rounds;
  int until = o.untilLook;
  o.repeating = -1;
  __asm__ volatile(
      "movsd %[below], %%xmm7\n\t"
      "fldt %c[X](%[o])\n\t"
      "fldt %c[ZY]+32(%[o])\n\t"
      "fldt %c[ZX]+32(%[o])\n\t"
      "fldt %c[ZY]+16(%[o])\n\t"
      "fldt %c[ZX]+16(%[o])\n\t"
      "fldt %c[ZY](%[o])\n\t"
      "fldt %c[ZX](%[o])\n\t"
      "1:\n\t"
      VORLANE_LANE_ROUND("0", "0", "1", "2")
      VORLANE_LANE_ROUND("1", "2", "3", "4")
      VORLANE_LANE_ROUND("2", "4", "5", "6")
      VORLANE_LANE_SUM("0")
      VORLANE_LANE_SUM("1")
      VORLANE_LANE_SUM("2")
      "movapd %%xmm0, %%xmm3\n\t"
      "maxsd %%xmm1, %%xmm3\n\t"
      "maxsd %%xmm2, %%xmm3\n\t"
      "ucomisd %%xmm3, %%xmm7\n\t"
      "jbe 3f\n\t"
      "4:\n\t"
      "dec %[until]\n\t"
      "jz 5f\n\t"
      "6:\n\t"
      "dec %[left]\n\t"
      "jnz 1b\n\t"
      "jmp 2f\n\t"
      "3:\n\t"
      VORLANE_LANE_OPEN("0")
      VORLANE_LANE_OPEN("1")
      VORLANE_LANE_OPEN("2")
      VORLANE_LANE_ESCAPE("0", "0", "1", "2")
      VORLANE_LANE_ESCAPE("1", "2", "3", "4")
      VORLANE_LANE_ESCAPE("2", "4", "5", "6")
      "cmpl $3, %c[ACTIVE](%[o])\n\t"
      "jne 2f\n\t"
      "jmp 4b\n\t"
      "5:\n\t"
      "mov %[check], %[until]\n\t"
      VORLANE_LANE_LOOK("0", "0", "1", "2")
      VORLANE_LANE_LOOK("1", "2", "3", "4")
      VORLANE_LANE_LOOK("2", "4", "5", "6")
      "jmp 6b\n\t"
      "2:\n\t"
      "fstpt %c[ZX](%[o])\n\t"
      "fstpt %c[ZY](%[o])\n\t"
      "fstpt %c[ZX]+16(%[o])\n\t"
      "fstpt %c[ZY]+16(%[o])\n\t"
      "fstpt %c[ZX]+32(%[o])\n\t"
      "fstpt %c[ZY]+32(%[o])\n\t"
      "fstp %%st(0)\n\t"
      : [left] "+r"(left), [until] "+r"(until)
      : [o] "r"(&o), [rounds] "r"(rounds), [below] "m"(kTestBelow), [above] "m"(kTestAbove),
        [ZX] "i"(offsetof(ThreeOrbits, zx)), [ZY] "i"(offsetof(ThreeOrbits, zy)),
        [Y] "i"(offsetof(ThreeOrbits, y)), [X] "i"(offsetof(ThreeOrbits, x)),
        [XX] "i"(offsetof(ThreeOrbits, xx)), [YY] "i"(offsetof(ThreeOrbits, yy)),
        [N] "i"(offsetof(ThreeOrbits, n)), [ROW] "i"(offsetof(ThreeOrbits, row)),
        [ACTIVE] "i"(offsetof(ThreeOrbits, active)), [NEXT] "i"(offsetof(ThreeOrbits, next)),
        [END] "i"(offsetof(ThreeOrbits, end)), [ROWS] "i"(offsetof(ThreeOrbits, rows)),
        [YS] "i"(offsetof(ThreeOrbits, ys)), [OUT] "i"(offsetof(ThreeOrbits, out)),
        [KX] "i"(offsetof(ThreeOrbits, keptX)), [KY] "i"(offsetof(ThreeOrbits, keptY)),
        [KAT] "i"(offsetof(ThreeOrbits, keptAt)), [DIST] "i"(offsetof(ThreeOrbits, distance)),
        [REP] "i"(offsetof(ThreeOrbits, repeating)), [check] "i"(kCheckRounds),
        [first] "i"(kFirstDistance)
      : "memory", "cc", "rax", "rcx", "rdx", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm7",
        "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
  o.untilLook = until;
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
    o.n[l] -= done;
  } else {
    o.row[l] = -1;
    --o.active;
  }
}

// The look of lane l at count n: true when its iterate repeats the kept one.
bool repeats(ThreeOrbits& o, int l, int n) {
  if (n <= o.keptAt[l]) return false;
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
      o.zx[l] = x2 - y2 + o.x;
      const double sum = o.xx[l] + o.yy[l];
      open = open || (!(sum < kTestBelow) && !(sum > kTestAbove));
    }
    if (open) break;
    for (int l = 0; l < 3; ++l)
      if (o.xx[l] + o.yy[l] > kTestAbove) refill(o, l, done);
    if (o.active < 3) break;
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
