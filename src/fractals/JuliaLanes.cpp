#include "fractals/JuliaLanes.h"

#include <cstddef>
#include <cstring>

namespace vorlane {

#if defined(__x86_64__) && !defined(VORLANE_PORTABLE_LANES)

namespace {
const double kFour = 4;
}

static_assert(offsetof(JuliaLanes, zy) == offsetof(JuliaLanes, zx) + 48 &&
                  offsetof(JuliaLanes, yy) == offsetof(JuliaLanes, xx) + 24 &&
                  offsetof(JuliaLanes, keptY) == offsetof(JuliaLanes, keptX) + 48,
              "the x87 rounds find zy, yy and keptY beside zx, xx and keptX");
static_assert(sizeof(long double) == 16 && sizeof(PointOrbit) == 80 &&
                  offsetof(PointOrbit, zx) == 16 && offsetof(PointOrbit, zy) == 32 &&
                  offsetof(PointOrbit, x2) == 48 && offsetof(PointOrbit, y2) == 64,
              "the x87 rounds store outcomes by these offsets");

// clang-format off

// Lane L's round (zx at st(A), zy at st(A1), A2 = A + 2, P in st(6), st(7) free) up to its
// test: zx^2 (stored as a double) to zx's register, (zx + zx) zy to zy's, zy^2 (stored as a
// double) on top; the test on the rounded squares, to label 3L when it is not sure; then
// (label 4L) zx^2 - zy^2 + P back to zx's register and Q added to zy's (label 5L: the round
// done).
#define VORLANE_JULIA_ROUND(L, A, A1, A2)            \
  "fld %%st(" A ")\n\t"                              \
  "fmul %%st(0), %%st\n\t"                           \
  "fstl %c[XX]+8*" L "(%[o])\n\t"                    \
  "fxch %%st(" A1 ")\n\t"                            \
  "fadd %%st(0), %%st\n\t"                           \
  "fmul %%st(" A2 "), %%st\n\t"                      \
  "fxch %%st(" A2 ")\n\t"                            \
  "fmul %%st(0), %%st\n\t"                           \
  "fstl %c[XX]+24+8*" L "(%[o])\n\t"                    \
  "movsd %c[XX]+8*" L "(%[o]), %%xmm0\n\t"           \
  "addsd %c[XX]+24+8*" L "(%[o]), %%xmm0\n\t"           \
  "ucomisd %%xmm0, %%xmm7\n\t"                       \
  "jbe 3" L "f\n\t"                                  \
  "4" L ":\n\t"                                      \
  VORLANE_JULIA_FINISH(A1, A2)                       \
  "5" L ":\n\t"

// The rest of a round from zy^2 on top, zx^2 at st(A1), (zx + zx) zy at st(A2).
#define VORLANE_JULIA_FINISH(A1, A2)                 \
  "fsubr %%st(" A1 "), %%st\n\t"                     \
  "fadd %%st(7), %%st\n\t"                           \
  "fstp %%st(" A1 ")\n\t"                            \
  "fldt %c[Q](%[o])\n\t"                             \
  "faddp %%st, %%st(" A2 ")\n\t"

// Lane L's test decided exactly: 4 > zx^2 + zy^2 in extended precision (zy^2 is parked in
// `square` meanwhile). When it holds, the round goes on (4L). Otherwise the orbit ends with
// this round: the squares, the round's iterate and the count go to out[row], and the lane
// takes the next row (z = its start, count 0, the start kept) or is left without one; then
// the next lane's round (5L).
#define VORLANE_JULIA_TEST(L, A, A1, A2)             \
  "3" L ":\n\t"                                      \
  "fstpt %c[SQ](%[o])\n\t"                           \
  "fldt %c[SQ](%[o])\n\t"                            \
  "fadd %%st(" A1 "), %%st\n\t"                      \
  "fcoml %[four]\n\t"                                \
  "fnstsw %%ax\n\t"                                  \
  "fstp %%st(0)\n\t"                                 \
  "and $0x4500, %%ax\n\t"                            \
  "cmp $0x0100, %%ax\n\t"                            \
  "jne 6" L "f\n\t"                                  \
  "fldt %c[SQ](%[o])\n\t"                            \
  "jmp 4" L "b\n\t"                                  \
  "6" L ":\n\t"                                      \
  "movslq %c[ROW]+4*" L "(%[o]), %%rdx\n\t"          \
  "imul $80, %%rdx, %%rdx\n\t"                       \
  "add %c[OUT](%[o]), %%rdx\n\t"                     \
  "fld %%st(" A ")\n\t"                              \
  "fstpt 48(%%rdx)\n\t"                              \
  "movups %c[SQ](%[o]), %%xmm4\n\t"                  \
  "movups %%xmm4, 64(%%rdx)\n\t"                     \
  "fldt %c[SQ](%[o])\n\t"                            \
  VORLANE_JULIA_FINISH(A1, A2)                       \
  "fld %%st(" A ")\n\t"                              \
  "fstpt 16(%%rdx)\n\t"                              \
  "fld %%st(" A1 ")\n\t"                             \
  "fstpt 32(%%rdx)\n\t"                              \
  "mov %[rounds], %%eax\n\t"                         \
  "sub %[left], %%eax\n\t"                           \
  "inc %%eax\n\t"                                    \
  "mov %c[N]+4*" L "(%[o]), %%ecx\n\t"               \
  "add %%eax, %%ecx\n\t"                             \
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
  "fldt %c[SX](%[o])\n\t"                            \
  "fstp %%st(" A1 ")\n\t"                            \
  "fldt (%%rcx)\n\t"                                 \
  "fstp %%st(" A2 ")\n\t"                            \
  "movups %c[SX](%[o]), %%xmm4\n\t"                  \
  "movups %%xmm4, %c[KX]+16*" L "(%[o])\n\t"         \
  "movups (%%rcx), %%xmm4\n\t"                       \
  "movups %%xmm4, %c[KX]+48+16*" L "(%[o])\n\t"         \
  "movl $0, %c[KAT]+4*" L "(%[o])\n\t"               \
  "movl %[first], %c[DIST]+4*" L "(%[o])\n\t"        \
  "xorps %%xmm4, %%xmm4\n\t"                         \
  "movsd %%xmm4, %c[XX]+8*" L "(%[o])\n\t"           \
  "movsd %%xmm4, %c[XX]+24+8*" L "(%[o])\n\t"           \
  "jmp 5" L "b\n\t"                                  \
  "7" L ":\n\t"                                      \
  "movl $-1, %c[ROW]+4*" L "(%[o])\n\t"              \
  "decl %c[ACTIVE](%[o])\n\t"                        \
  "jmp 5" L "b\n\t"

// The look of lane L (zx at st(A), zy at st(A1)), as in the Mandelbrot lanes.
#define VORLANE_JULIA_LOOK(L, A, A1, A2)             \
  "mov %[rounds], %%eax\n\t"                         \
  "sub %[left], %%eax\n\t"                           \
  "inc %%eax\n\t"                                    \
  "add %c[N]+4*" L "(%[o]), %%eax\n\t"               \
  "cmp %c[KAT]+4*" L "(%[o]), %%eax\n\t"             \
  "jle 9" L "f\n\t"                                  \
  "fldt %c[KX]+16*" L "(%[o])\n\t"                   \
  "fucomip %%st(" A1 "), %%st\n\t"                   \
  "jne 8" L "f\n\t"                                  \
  "fldt %c[KX]+48+16*" L "(%[o])\n\t"                   \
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
  "fstpt %c[KX]+48+16*" L "(%[o])\n\t"                  \
  "mov %%eax, %c[KAT]+4*" L "(%[o])\n\t"             \
  "mov %c[DIST]+4*" L "(%[o]), %%ecx\n\t"            \
  "cmp $0x40000000, %%ecx\n\t"                       \
  "jae 9" L "f\n\t"                                  \
  "add %%ecx, %%ecx\n\t"                             \
  "mov %%ecx, %c[DIST]+4*" L "(%[o])\n\t"            \
  "9" L ":\n\t"

// Registers while the rounds run: st(0) zx[0], st(1) zy[0], st(2) zx[1], st(3) zy[1],
// st(4) zx[2], st(5) zy[2], st(6) P; st(7) is free for the temporary a lane's round pushes
// (every index one deeper while it lives). xmm0 holds a lane's rounded sum, xmm4 is scratch,
// xmm7 kTestBelow; eax, ecx, rdx are scratch, [left] the rounds still to run, [until] the
// rounds to the next look, [o] the JuliaLanes.
//
// Labels: 1 the rounds; 2 the way out (iterates back to memory); 6 the count of rounds left;
// 7 the look. Per lane L (0..2): 3L its exact test, 4L its round after a passed test, 5L its
// round done, 6L its orbit ended, 7L no row left for it, 8L its iterate differs from the kept
// one, 9L its look done.
int runJuliaRounds(JuliaLanes& o, int rounds) {
  int left = rounds;
  int until = o.untilLook;
  o.repeating = -1;
  __asm__ volatile(
      "movsd %[below], %%xmm7\n\t"
      "fldt %c[P](%[o])\n\t"
      "fldt %c[ZX]+48+32(%[o])\n\t"
      "fldt %c[ZX]+32(%[o])\n\t"
      "fldt %c[ZX]+48+16(%[o])\n\t"
      "fldt %c[ZX]+16(%[o])\n\t"
      "fldt %c[ZX]+48(%[o])\n\t"
      "fldt %c[ZX](%[o])\n\t"
      "1:\n\t"
      VORLANE_JULIA_ROUND("0", "0", "1", "2")
      VORLANE_JULIA_ROUND("1", "2", "3", "4")
      VORLANE_JULIA_ROUND("2", "4", "5", "6")
      "cmpl $3, %c[ACTIVE](%[o])\n\t"
      "jne 2f\n\t"
      "dec %[until]\n\t"
      "jz 7f\n\t"
      "6:\n\t"
      "dec %[left]\n\t"
      "jnz 1b\n\t"
      "jmp 2f\n\t"
      "7:\n\t"
      "mov %[check], %[until]\n\t"
      VORLANE_JULIA_LOOK("0", "0", "1", "2")
      VORLANE_JULIA_LOOK("1", "2", "3", "4")
      VORLANE_JULIA_LOOK("2", "4", "5", "6")
      "jmp 6b\n\t"
      VORLANE_JULIA_TEST("0", "0", "1", "2")
      VORLANE_JULIA_TEST("1", "2", "3", "4")
      VORLANE_JULIA_TEST("2", "4", "5", "6")
      "2:\n\t"
      "fstpt %c[ZX](%[o])\n\t"
      "fstpt %c[ZX]+48(%[o])\n\t"
      "fstpt %c[ZX]+16(%[o])\n\t"
      "fstpt %c[ZX]+48+16(%[o])\n\t"
      "fstpt %c[ZX]+32(%[o])\n\t"
      "fstpt %c[ZX]+48+32(%[o])\n\t"
      "fstp %%st(0)\n\t"
      : [left] "+r"(left), [until] "+r"(until)
      : [o] "r"(&o), [rounds] "r"(rounds), [below] "m"(kTestBelow), [four] "m"(kFour),
        [ZX] "i"(offsetof(JuliaLanes, zx)),
        [P] "i"(offsetof(JuliaLanes, p)), [Q] "i"(offsetof(JuliaLanes, q)),
        [SX] "i"(offsetof(JuliaLanes, startX)), [SQ] "i"(offsetof(JuliaLanes, square)),
        [XX] "i"(offsetof(JuliaLanes, xx)),
        [N] "i"(offsetof(JuliaLanes, n)), [ROW] "i"(offsetof(JuliaLanes, row)),
        [ACTIVE] "i"(offsetof(JuliaLanes, active)), [NEXT] "i"(offsetof(JuliaLanes, next)),
        [END] "i"(offsetof(JuliaLanes, end)), [ROWS] "i"(offsetof(JuliaLanes, rows)),
        [YS] "i"(offsetof(JuliaLanes, ys)), [OUT] "i"(offsetof(JuliaLanes, out)),
        [KX] "i"(offsetof(JuliaLanes, keptX)),
        [KAT] "i"(offsetof(JuliaLanes, keptAt)), [DIST] "i"(offsetof(JuliaLanes, distance)),
        [REP] "i"(offsetof(JuliaLanes, repeating)), [check] "i"(kCheckRounds),
        [first] "i"(kFirstDistance)
      : "memory", "cc", "rax", "rcx", "rdx", "xmm0", "xmm4", "xmm7", "st", "st(1)", "st(2)",
        "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
  o.untilLook = until;
  // Left early (left > 0): the round that stopped the rounds was not counted off.
  const int done = rounds - left + (left > 0 ? 1 : 0);
  for (int& n : o.n) n += done;
  return done;
}

#undef VORLANE_JULIA_LOOK
#undef VORLANE_JULIA_TEST
#undef VORLANE_JULIA_FINISH
#undef VORLANE_JULIA_ROUND

// clang-format on

#else

namespace {

// The orbit of lane l ended with the round `done` of the run: its outcome stored, it takes
// the next row or is left without one.
void refill(JuliaLanes& o, int l, int done, long double x2, long double y2) {
  o.out[o.row[l]] = {o.n[l] + done, o.zx[l], o.zy[l], x2, y2};
  if (o.next < o.end) {
    startPointLane(o, l, o.rows[o.next], o.ys[o.next]);
    ++o.next;
    o.n[l] -= done;
  } else {
    o.row[l] = -1;
    --o.active;
  }
}

// The look of lane l at count n: true when its iterate repeats the kept one.
bool repeats(JuliaLanes& o, int l, int n) {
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

int runJuliaRounds(JuliaLanes& o, int rounds) {
  o.repeating = -1;
  int done = 0;
  while (done < rounds) {
    ++done;
    for (int l = 0; l < 3; ++l) {
      const long double t = 2 * o.zx[l] * o.zy[l];
      const long double x2 = o.zx[l] * o.zx[l];
      const long double y2 = o.zy[l] * o.zy[l];
      o.xx[l] = static_cast<double>(x2);
      o.yy[l] = static_cast<double>(y2);
      o.zy[l] = t + o.q;
      o.zx[l] = x2 - y2 + o.p;
      const bool passes = o.xx[l] + o.yy[l] < kTestBelow || 4 > x2 + y2;
      if (!passes) refill(o, l, done, x2, y2);
    }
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
