#include "fractals/DragonLanes.h"

#include <cstddef>
#include <cstring>

namespace vorlane {

void startDragonSetLane(DragonSetLanes& o, int l, int row, long double y) {
  o.active += (row >= 0 ? 1 : 0) - (o.row[l] >= 0 ? 1 : 0);
  o.row[l] = row;
  o.zx[l] = 0.5L;
  o.zy[l] = 0;
  o.y[l] = y;
  o.xx[l] = 0.5;
  o.yy[l] = 0;
  o.n[l] = 1;
  o.keptX[l] = 0.5L;
  o.keptY[l] = 0;
  o.keptAt[l] = 1;
  o.distance[l] = kFirstDistance;
}

#if defined(__x86_64__) && !defined(VORLANE_PORTABLE_LANES)

namespace {
const double kFour = 4;
const double kHalf = 0.5;
}  // namespace

static_assert(sizeof(long double) == 16 && sizeof(MandelbrotOrbit) == 48 &&
                  sizeof(PointOrbit) == 80 && offsetof(PointOrbit, x2) == 48,
              "the x87 rounds store outcomes by these offsets");
static_assert(offsetof(DragonPointLanes, q) == offsetof(DragonPointLanes, p) + 16 &&
                  offsetof(DragonPointLanes, startX) == offsetof(DragonPointLanes, p) + 32 &&
                  offsetof(DragonPointLanes, square) == offsetof(DragonPointLanes, p) + 48,
              "the x87 rounds find q, startX and square beside p");

// clang-format off

// The look of lane L (zx at st(A), zy at st(A1)), as in the Mandelbrot lanes.
#define VORLANE_DRAGON_LOOK(L, A, A1, A2)            \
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

// Takes the lane's count of the round into ecx and the rounds done (this one included) into
// eax, and points rdx at out[row] (outcomes of SIZE bytes).
#define VORLANE_DRAGON_OUTCOME(L, SIZE)              \
  "mov %[rounds], %%eax\n\t"                         \
  "sub %[left], %%eax\n\t"                           \
  "inc %%eax\n\t"                                    \
  "mov %c[N]+4*" L "(%[o]), %%ecx\n\t"               \
  "add %%eax, %%ecx\n\t"                             \
  "movslq %c[ROW]+4*" L "(%[o]), %%rdx\n\t"          \
  "imul $" SIZE ", %%rdx, %%rdx\n\t"                 \
  "add %c[OUT](%[o]), %%rdx\n\t"

// Dragon Sets, one round of lane L: zx at st(A), zy at st(A1) (An = A + n), the column's x
// at st(4), three registers free. A = (zy - zx)(zx + zy) + zx, C = (zx + zx) zy - zy, then
// zy' = y A - x C and zx' = x A + y C (each stored as a double too) in the lane's registers.
#define VORLANE_DRAGON_SET_ROUND(L, A, A1, A2, A3, A4) \
  "fld %%st(" A1 ")\n\t"                             \
  "fsub %%st(" A1 "), %%st\n\t"                      \
  "fld %%st(" A1 ")\n\t"                             \
  "fadd %%st(" A3 "), %%st\n\t"                      \
  "fmulp %%st, %%st(1)\n\t"                          \
  "fadd %%st(" A1 "), %%st\n\t"                      \
  "fxch %%st(" A1 ")\n\t"                            \
  "fadd %%st(0), %%st\n\t"                           \
  "fmul %%st(" A2 "), %%st\n\t"                      \
  "fsub %%st(" A2 "), %%st\n\t"                      \
  "fldt %c[Y]+16*" L "(%[o])\n\t"                    \
  "fld %%st(" A2 ")\n\t"                             \
  "fmul %%st(1), %%st\n\t"                           \
  "fstp %%st(" A4 ")\n\t"                            \
  "fmul %%st(1), %%st\n\t"                           \
  "fxch %%st(1)\n\t"                                 \
  "fmul %%st(6), %%st\n\t"                           \
  "fsubr %%st(" A3 "), %%st\n\t"                     \
  "fstl %c[YY]+8*" L "(%[o])\n\t"                    \
  "fstp %%st(" A3 ")\n\t"                            \
  "fld %%st(5)\n\t"                                  \
  "fmulp %%st, %%st(" A2 ")\n\t"                     \
  "fadd %%st(" A1 "), %%st\n\t"                      \
  "fstl %c[XX]+8*" L "(%[o])\n\t"                    \
  "fstp %%st(" A1 ")\n\t"

// Lane L's rounded squares' sum into xmm L.
#define VORLANE_DRAGON_SET_SUM(L)                    \
  "movsd %c[XX]+8*" L "(%[o]), %%xmm" L "\n\t"       \
  "mulsd %%xmm" L ", %%xmm" L "\n\t"                 \
  "movsd %c[YY]+8*" L "(%[o]), %%xmm4\n\t"           \
  "mulsd %%xmm4, %%xmm4\n\t"                         \
  "addsd %%xmm4, %%xmm" L "\n\t"

// Lane L's test when its rounded sum is not below kTestBelow: 4 > zx^2 + zy^2 exactly. When
// it fails, the outcome goes to out[row] and the lane takes the next row (z = 0.5, count 1,
// the start kept) or is left without one.
#define VORLANE_DRAGON_SET_TEST(L, A, A1, A2)        \
  "ucomisd %%xmm" L ", %%xmm7\n\t"                   \
  "ja 6" L "f\n\t"                                   \
  "fld %%st(" A ")\n\t"                              \
  "fmul %%st(0), %%st\n\t"                           \
  "fld %%st(" A2 ")\n\t"                             \
  "fmul %%st(0), %%st\n\t"                           \
  "faddp %%st, %%st(1)\n\t"                          \
  "fcoml %[four]\n\t"                                \
  "fnstsw %%ax\n\t"                                  \
  "fstp %%st(0)\n\t"                                 \
  "and $0x4500, %%ax\n\t"                            \
  "cmp $0x0100, %%ax\n\t"                            \
  "je 6" L "f\n\t"                                   \
  VORLANE_DRAGON_OUTCOME(L, "48")                    \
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
  "fldl %[half]\n\t"                                 \
  "fstp %%st(" A1 ")\n\t"                            \
  "fldz\n\t"                                         \
  "fstp %%st(" A2 ")\n\t"                            \
  "fldl %[half]\n\t"                                 \
  "fstpt %c[KX]+16*" L "(%[o])\n\t"                  \
  "fldz\n\t"                                         \
  "fstpt %c[KY]+16*" L "(%[o])\n\t"                  \
  "movl $1, %c[KAT]+4*" L "(%[o])\n\t"               \
  "movl %[first], %c[DIST]+4*" L "(%[o])\n\t"        \
  "jmp 6" L "f\n\t"                                  \
  "7" L ":\n\t"                                      \
  "movl $-1, %c[ROW]+4*" L "(%[o])\n\t"              \
  "decl %c[ACTIVE](%[o])\n\t"                        \
  "6" L ":\n\t"

// Registers while the rounds run: st(0) zx[0], st(1) zy[0], st(2) zx[1], st(3) zy[1],
// st(4) the column's x; st(5) to st(7) free for the temporaries of a round. xmm0 and xmm1
// hold the lanes' rounded sums, xmm3 their maximum, xmm4 scratch, xmm7 kTestBelow; eax, ecx,
// rdx are scratch, [left] the rounds still to run, [until] the rounds to the next look, [o]
// the DragonSetLanes.
//
// Labels: 1 the rounds; 2 the way out (iterates back to memory); 3 a sum not below
// kTestBelow: each lane's test; 4 the count down to the look; 5 the look; 6 the count of
// rounds left. Per lane L (0, 1): 6L its test done, 7L no row left for it, 8L its iterate
// differs from the kept one, 9L its look done.
int runDragonSetRounds(DragonSetLanes& o, int rounds) {
  int left = rounds;
  int until = o.untilLook;
  o.repeating = -1;
  __asm__ volatile(
      "movsd %[below], %%xmm7\n\t"
      "fldt %c[X](%[o])\n\t"
      "fldt %c[ZY]+16(%[o])\n\t"
      "fldt %c[ZX]+16(%[o])\n\t"
      "fldt %c[ZY](%[o])\n\t"
      "fldt %c[ZX](%[o])\n\t"
      "1:\n\t"
      VORLANE_DRAGON_SET_ROUND("0", "0", "1", "2", "3", "4")
      VORLANE_DRAGON_SET_ROUND("1", "2", "3", "4", "5", "6")
      VORLANE_DRAGON_SET_SUM("0")
      VORLANE_DRAGON_SET_SUM("1")
      "movapd %%xmm0, %%xmm3\n\t"
      "maxsd %%xmm1, %%xmm3\n\t"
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
      VORLANE_DRAGON_SET_TEST("0", "0", "1", "2")
      VORLANE_DRAGON_SET_TEST("1", "2", "3", "4")
      "cmpl $2, %c[ACTIVE](%[o])\n\t"
      "jne 2f\n\t"
      "jmp 4b\n\t"
      "5:\n\t"
      "mov %[check], %[until]\n\t"
      VORLANE_DRAGON_LOOK("0", "0", "1", "2")
      VORLANE_DRAGON_LOOK("1", "2", "3", "4")
      "jmp 6b\n\t"
      "2:\n\t"
      "fstpt %c[ZX](%[o])\n\t"
      "fstpt %c[ZY](%[o])\n\t"
      "fstpt %c[ZX]+16(%[o])\n\t"
      "fstpt %c[ZY]+16(%[o])\n\t"
      "fstp %%st(0)\n\t"
      : [left] "+r"(left), [until] "+r"(until)
      : [o] "r"(&o), [rounds] "r"(rounds), [below] "m"(kTestBelow), [four] "m"(kFour),
        [half] "m"(kHalf), [ZX] "i"(offsetof(DragonSetLanes, zx)),
        [ZY] "i"(offsetof(DragonSetLanes, zy)), [Y] "i"(offsetof(DragonSetLanes, y)),
        [X] "i"(offsetof(DragonSetLanes, x)), [XX] "i"(offsetof(DragonSetLanes, xx)),
        [YY] "i"(offsetof(DragonSetLanes, yy)), [N] "i"(offsetof(DragonSetLanes, n)),
        [ROW] "i"(offsetof(DragonSetLanes, row)), [ACTIVE] "i"(offsetof(DragonSetLanes, active)),
        [NEXT] "i"(offsetof(DragonSetLanes, next)), [END] "i"(offsetof(DragonSetLanes, end)),
        [ROWS] "i"(offsetof(DragonSetLanes, rows)), [YS] "i"(offsetof(DragonSetLanes, ys)),
        [OUT] "i"(offsetof(DragonSetLanes, out)), [KX] "i"(offsetof(DragonSetLanes, keptX)),
        [KY] "i"(offsetof(DragonSetLanes, keptY)), [KAT] "i"(offsetof(DragonSetLanes, keptAt)),
        [DIST] "i"(offsetof(DragonSetLanes, distance)),
        [REP] "i"(offsetof(DragonSetLanes, repeating)), [check] "i"(kCheckRounds),
        [first] "i"(kFirstDistance)
      : "memory", "cc", "rax", "rcx", "rdx", "xmm0", "xmm1", "xmm3", "xmm4", "xmm7", "st",
        "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
  o.untilLook = until;
  const int done = rounds - left + (left > 0 ? 1 : 0);
  for (int& n : o.n) n += done;
  return done;
}

// Dragon Points, the rest of lane L's round from zy^2 on top, zx^2 below it, zx at st(A2),
// zy at st(A3), P at st(6), Q at st(7): E = y^2 - x^2, G = E + zx, H = (zx + zx) zy - zy, then
// zy' = G Q - H P and zx' = G P + H Q in the lane's registers (zx at st(A), zy at st(A1)).
#define VORLANE_DRAGON_POINT_FINISH(A1, A2, A3)      \
  "fsub %%st(1), %%st\n\t"                           \
  "fstp %%st(1)\n\t"                                 \
  "fadd %%st(" A1 "), %%st\n\t"                      \
  "fxch %%st(" A1 ")\n\t"                            \
  "fadd %%st(0), %%st\n\t"                           \
  "fmul %%st(" A2 "), %%st\n\t"                      \
  "fsub %%st(" A2 "), %%st\n\t"                      \
  "fld %%st(" A1 ")\n\t"                             \
  "fmul %%st(7), %%st\n\t"                           \
  "fstp %%st(" A3 ")\n\t"                            \
  "fld %%st(0)\n\t"                                  \
  "fmul %%st(6), %%st\n\t"                           \
  "fsubr %%st(" A3 "), %%st\n\t"                     \
  "fstp %%st(" A3 ")\n\t"                            \
  "fmul %%st(6), %%st\n\t"                           \
  "fxch %%st(" A1 ")\n\t"                            \
  "fmul %%st(5), %%st\n\t"                           \
  "faddp %%st, %%st(" A1 ")\n\t"

// Lane L's round (zx at st(A), zy at st(A1), P at st(4), Q at st(5), two registers free): zx^2
// and zy^2 (stored as doubles too), the test on the rounded squares, to label 3L when it is
// not sure; then (4L) the rest of the round (5L: done).
#define VORLANE_DRAGON_POINT_ROUND(L, A, A1, A2, A3) \
  "fld %%st(" A ")\n\t"                              \
  "fmul %%st(0), %%st\n\t"                           \
  "fstl %c[XX]+8*" L "(%[o])\n\t"                    \
  "fld %%st(" A2 ")\n\t"                             \
  "fmul %%st(0), %%st\n\t"                           \
  "fstl %c[YY]+8*" L "(%[o])\n\t"                    \
  "movsd %c[XX]+8*" L "(%[o]), %%xmm0\n\t"           \
  "addsd %c[YY]+8*" L "(%[o]), %%xmm0\n\t"           \
  "ucomisd %%xmm0, %%xmm7\n\t"                       \
  "jbe 3" L "f\n\t"                                  \
  "4" L ":\n\t"                                      \
  VORLANE_DRAGON_POINT_FINISH(A1, A2, A3)            \
  "5" L ":\n\t"

// Lane L's test decided exactly, as in the Julia lanes (zy^2 parked in `square`).
#define VORLANE_DRAGON_POINT_TEST(L, A, A1, A2, A3)  \
  "3" L ":\n\t"                                      \
  "fstpt %c[P]+48(%[o])\n\t"                         \
  "fldt %c[P]+48(%[o])\n\t"                          \
  "fadd %%st(1), %%st\n\t"                           \
  "fcoml %[four]\n\t"                                \
  "fnstsw %%ax\n\t"                                  \
  "fstp %%st(0)\n\t"                                 \
  "and $0x4500, %%ax\n\t"                            \
  "cmp $0x0100, %%ax\n\t"                            \
  "jne 6" L "f\n\t"                                  \
  "fldt %c[P]+48(%[o])\n\t"                          \
  "jmp 4" L "b\n\t"                                  \
  "6" L ":\n\t"                                      \
  VORLANE_DRAGON_OUTCOME(L, "80")                    \
  "fld %%st(0)\n\t"                                  \
  "fstpt 48(%%rdx)\n\t"                              \
  "movups %c[P]+48(%[o]), %%xmm4\n\t"                \
  "movups %%xmm4, 64(%%rdx)\n\t"                     \
  "fldt %c[P]+48(%[o])\n\t"                          \
  VORLANE_DRAGON_POINT_FINISH(A1, A2, A3)            \
  "fld %%st(" A ")\n\t"                              \
  "fstpt 16(%%rdx)\n\t"                              \
  "fld %%st(" A1 ")\n\t"                             \
  "fstpt 32(%%rdx)\n\t"                              \
  "mov %%ecx, (%%rdx)\n\t"                           \
  "movslq %c[NEXT](%[o]), %%rcx\n\t"                 \
  "cmp %c[END](%[o]), %%ecx\n\t"                     \
  "jge 7" L "f\n\t"                                  \
  "mov %c[ROWS](%[o]), %%rdx\n\t"                    \
  "mov (%%rdx,%%rcx,4), %%edx\n\t"                   \
  "mov %%edx, %c[ROW]+4*" L "(%[o])\n\t"             \
  "shl $4, %%rcx\n\t"                                \
  "add %c[YS](%[o]), %%rcx\n\t"                      \
  "incl %c[NEXT](%[o])\n\t"                          \
  "neg %%eax\n\t"                                    \
  "mov %%eax, %c[N]+4*" L "(%[o])\n\t"               \
  "fldt %c[P]+32(%[o])\n\t"                          \
  "fstp %%st(" A1 ")\n\t"                            \
  "fldt (%%rcx)\n\t"                                 \
  "fstp %%st(" A2 ")\n\t"                            \
  "movups %c[P]+32(%[o]), %%xmm4\n\t"                \
  "movups %%xmm4, %c[KX]+16*" L "(%[o])\n\t"         \
  "movups (%%rcx), %%xmm4\n\t"                       \
  "movups %%xmm4, %c[KY]+16*" L "(%[o])\n\t"         \
  "movl $0, %c[KAT]+4*" L "(%[o])\n\t"               \
  "movl %[first], %c[DIST]+4*" L "(%[o])\n\t"        \
  "jmp 5" L "b\n\t"                                  \
  "7" L ":\n\t"                                      \
  "movl $-1, %c[ROW]+4*" L "(%[o])\n\t"              \
  "decl %c[ACTIVE](%[o])\n\t"                        \
  "jmp 5" L "b\n\t"

// Registers while the rounds run: st(0) zx[0], st(1) zy[0], st(2) zx[1], st(3) zy[1], st(4) P,
// st(5) Q; st(6) and st(7) free for the temporaries of a round. xmm0 holds a lane's rounded
// sum, xmm4 is scratch, xmm7 kTestBelow; eax, ecx, rdx are scratch, [left] the rounds still
// to run, [until] the rounds to the next look, [o] the DragonPointLanes.
//
// Labels: 1 the rounds; 2 the way out; 6 the count of rounds left; 7 the look. Per lane L
// (0, 1): 3L its exact test, 4L its round after a passed test, 5L its round done, 6L its orbit
// ended, 7L no row left for it, 8L its iterate differs from the kept one, 9L its look done.
int runDragonPointRounds(DragonPointLanes& o, int rounds) {
  int left = rounds;
  int until = o.untilLook;
  o.repeating = -1;
  __asm__ volatile(
      "movsd %[below], %%xmm7\n\t"
      "fldt %c[P]+16(%[o])\n\t"
      "fldt %c[P](%[o])\n\t"
      "fldt %c[ZY]+16(%[o])\n\t"
      "fldt %c[ZX]+16(%[o])\n\t"
      "fldt %c[ZY](%[o])\n\t"
      "fldt %c[ZX](%[o])\n\t"
      "1:\n\t"
      VORLANE_DRAGON_POINT_ROUND("0", "0", "1", "2", "3")
      VORLANE_DRAGON_POINT_ROUND("1", "2", "3", "4", "5")
      "cmpl $2, %c[ACTIVE](%[o])\n\t"
      "jne 2f\n\t"
      "dec %[until]\n\t"
      "jz 7f\n\t"
      "6:\n\t"
      "dec %[left]\n\t"
      "jnz 1b\n\t"
      "jmp 2f\n\t"
      "7:\n\t"
      "mov %[check], %[until]\n\t"
      VORLANE_DRAGON_LOOK("0", "0", "1", "2")
      VORLANE_DRAGON_LOOK("1", "2", "3", "4")
      "jmp 6b\n\t"
      VORLANE_DRAGON_POINT_TEST("0", "0", "1", "2", "3")
      VORLANE_DRAGON_POINT_TEST("1", "2", "3", "4", "5")
      "2:\n\t"
      "fstpt %c[ZX](%[o])\n\t"
      "fstpt %c[ZY](%[o])\n\t"
      "fstpt %c[ZX]+16(%[o])\n\t"
      "fstpt %c[ZY]+16(%[o])\n\t"
      "fstp %%st(0)\n\t"
      "fstp %%st(0)\n\t"
      : [left] "+r"(left), [until] "+r"(until)
      : [o] "r"(&o), [rounds] "r"(rounds), [below] "m"(kTestBelow), [four] "m"(kFour),
        [ZX] "i"(offsetof(DragonPointLanes, zx)), [ZY] "i"(offsetof(DragonPointLanes, zy)),
        [P] "i"(offsetof(DragonPointLanes, p)), [XX] "i"(offsetof(DragonPointLanes, xx)),
        [YY] "i"(offsetof(DragonPointLanes, yy)), [N] "i"(offsetof(DragonPointLanes, n)),
        [ROW] "i"(offsetof(DragonPointLanes, row)),
        [ACTIVE] "i"(offsetof(DragonPointLanes, active)),
        [NEXT] "i"(offsetof(DragonPointLanes, next)), [END] "i"(offsetof(DragonPointLanes, end)),
        [ROWS] "i"(offsetof(DragonPointLanes, rows)), [YS] "i"(offsetof(DragonPointLanes, ys)),
        [OUT] "i"(offsetof(DragonPointLanes, out)), [KX] "i"(offsetof(DragonPointLanes, keptX)),
        [KY] "i"(offsetof(DragonPointLanes, keptY)),
        [KAT] "i"(offsetof(DragonPointLanes, keptAt)),
        [DIST] "i"(offsetof(DragonPointLanes, distance)),
        [REP] "i"(offsetof(DragonPointLanes, repeating)), [check] "i"(kCheckRounds),
        [first] "i"(kFirstDistance)
      : "memory", "cc", "rax", "rcx", "rdx", "xmm0", "xmm4", "xmm7", "st", "st(1)", "st(2)",
        "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
  o.untilLook = until;
  const int done = rounds - left + (left > 0 ? 1 : 0);
  for (int& n : o.n) n += done;
  return done;
}

#undef VORLANE_DRAGON_POINT_TEST
#undef VORLANE_DRAGON_POINT_ROUND
#undef VORLANE_DRAGON_POINT_FINISH
#undef VORLANE_DRAGON_SET_TEST
#undef VORLANE_DRAGON_SET_SUM
#undef VORLANE_DRAGON_SET_ROUND
#undef VORLANE_DRAGON_OUTCOME
#undef VORLANE_DRAGON_LOOK

// clang-format on

#else

namespace {

// The look of lane l at count n: true when its iterate repeats the kept one.
template <class Lanes>
bool repeats(Lanes& o, int l, int n) {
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

// After a round: stops for a lane left without a row or a repeating iterate.
template <class Lanes>
bool stopAfterRound(Lanes& o, int done) {
  if (o.active < 2) return true;
  if (--o.untilLook > 0) return false;
  o.untilLook = kCheckRounds;
  for (int l = 0; l < 2 && o.repeating < 0; ++l)
    if (repeats(o, l, o.n[l] + done)) o.repeating = l;
  return o.repeating >= 0;
}

void leaveWithoutRow(int& row, int& active) {
  row = -1;
  --active;
}

}  // namespace

int runDragonSetRounds(DragonSetLanes& o, int rounds) {
  o.repeating = -1;
  int done = 0;
  while (done < rounds) {
    ++done;
    for (int l = 0; l < 2; ++l) {
      const long double zx = o.zx[l], zy = o.zy[l];
      const long double a = (zy - zx) * (zx + zy) + zx;
      const long double c = 2 * zx * zy - zy;
      o.zx[l] = o.x * a + o.y[l] * c;
      o.zy[l] = o.y[l] * a - o.x * c;
      o.xx[l] = static_cast<double>(o.zx[l]);
      o.yy[l] = static_cast<double>(o.zy[l]);
    }
    for (int l = 0; l < 2; ++l) {
      if (o.xx[l] * o.xx[l] + o.yy[l] * o.yy[l] < kTestBelow ||
          4 > o.zx[l] * o.zx[l] + o.zy[l] * o.zy[l])
        continue;
      o.out[o.row[l]] = {o.n[l] + done, o.zx[l], o.zy[l]};
      if (o.next < o.end) {
        startDragonSetLane(o, l, o.rows[o.next], o.ys[o.next]);
        ++o.next;
        o.n[l] -= done;
      } else {
        leaveWithoutRow(o.row[l], o.active);
      }
    }
    if (stopAfterRound(o, done)) break;
  }
  for (int& n : o.n) n += done;
  return done;
}

int runDragonPointRounds(DragonPointLanes& o, int rounds) {
  o.repeating = -1;
  int done = 0;
  while (done < rounds) {
    ++done;
    for (int l = 0; l < 2; ++l) {
      const long double zx = o.zx[l], zy = o.zy[l];
      const long double x2 = zx * zx;
      const long double y2 = zy * zy;
      const long double e = y2 - x2;
      const long double f = 2 * zx * zy;
      o.zy[l] = (e + zx) * o.q - (f - zy) * o.p;
      o.zx[l] = (e + zx) * o.p + (f - zy) * o.q;
      o.xx[l] = static_cast<double>(x2);
      o.yy[l] = static_cast<double>(y2);
      if (o.xx[l] + o.yy[l] < kTestBelow || 4 > x2 + y2) continue;
      o.out[o.row[l]] = {o.n[l] + done, o.zx[l], o.zy[l], x2, y2};
      if (o.next < o.end) {
        startPointLane(o, l, o.rows[o.next], o.ys[o.next]);
        ++o.next;
        o.n[l] -= done;
      } else {
        leaveWithoutRow(o.row[l], o.active);
      }
    }
    if (stopAfterRound(o, done)) break;
  }
  for (int& n : o.n) n += done;
  return done;
}

#endif

}  // namespace vorlane
