/*
 * Measures the x87 unit's throughput and latency with timed inline-assembly loops on x86-64, and
 * returns an empty result on other targets. Each loop loads eight copies of 1.0 onto the register
 * stack, runs an unrolled body a given number of rounds, and then pops all eight. secondsPerRound
 * keeps the best of nine timed runs, and each measure divides that by the operations in one round.
 * boundPerSecond combines those figures with a per-iteration operation count to give an upper
 * bound on iterations per second.
 */
#include "X87Limits.h"

#include <algorithm>
#include <chrono>

namespace vorlane::bench {

#if defined(__x86_64__)

namespace {

// Best of several timed runs of `loop(rounds)`, in seconds per round.
template <class Loop>
double secondsPerRound(Loop loop, long rounds) {
  // An untimed run of a sixteenth of the rounds comes first. Only the nine timed runs count, and
  // taking the minimum keeps the fastest of them.
  loop(rounds / 16);  // warm up
  double best = 1e30;
  for (int i = 0; i < 9; ++i) {
    const auto start = std::chrono::steady_clock::now();
    loop(rounds);
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    best = std::min(best, d.count() / static_cast<double>(rounds));
  }
  return best;
}

// The one operand in memory: the "m" constraint lets each fldt load it, so every chain starts at 1
// and st(0) stays 1.
const long double kOne = 1.0L;

// clang-format off
#define VORLANE_X4(x) x x x x
#define VORLANE_X16(x) VORLANE_X4(VORLANE_X4(x))
#define VORLANE_LOAD8 "fldt %[one]\n\t" "fldt %[one]\n\t" "fldt %[one]\n\t" "fldt %[one]\n\t" \
                      "fldt %[one]\n\t" "fldt %[one]\n\t" "fldt %[one]\n\t" "fldt %[one]\n\t"
#define VORLANE_POP8 "fstp %%st(0)\n\t" "fstp %%st(0)\n\t" "fstp %%st(0)\n\t" "fstp %%st(0)\n\t" \
                     "fstp %%st(0)\n\t" "fstp %%st(0)\n\t" "fstp %%st(0)\n\t" "fstp %%st(0)\n\t"
// Seven independent chains st(1)..st(7), each multiplied by (or added to) st(0) = 1 in turn:
// more independent work than the latency needs, so the unit's issue rate shows.
#define VORLANE_SEVEN(OP) OP " %%st, %%st(1)\n\t" OP " %%st, %%st(2)\n\t" OP " %%st, %%st(3)\n\t" \
                          OP " %%st, %%st(4)\n\t" OP " %%st, %%st(5)\n\t" OP " %%st, %%st(6)\n\t" \
                          OP " %%st, %%st(7)\n\t"
// Fourteen operations that alternate multiply and add over the seven chains. Repeated four times,
// that is 56 per round, which is the divisor used for opSeconds.
#define VORLANE_MIXED "fmul %%st, %%st(1)\n\t" "fadd %%st, %%st(2)\n\t" "fmul %%st, %%st(3)\n\t" \
                      "fadd %%st, %%st(4)\n\t" "fmul %%st, %%st(5)\n\t" "fadd %%st, %%st(6)\n\t" \
                      "fmul %%st, %%st(7)\n\t" "fadd %%st, %%st(1)\n\t" "fmul %%st, %%st(2)\n\t" \
                      "fadd %%st, %%st(3)\n\t" "fmul %%st, %%st(4)\n\t" "fadd %%st, %%st(5)\n\t" \
                      "fmul %%st, %%st(6)\n\t" "fadd %%st, %%st(7)\n\t"
// The round count lives in a register that dec/jnz counts down, so the body runs at least once.
// Every stack register and the flags are listed as clobbered, so the compiler keeps nothing in
// them across the loop.
#define VORLANE_LOOP(BODY)                                                              \
  [](long rounds) {                                                                     \
    __asm__ volatile(VORLANE_LOAD8 "1:\n\t" BODY "dec %[n]\n\t" "jnz 1b\n\t" VORLANE_POP8 \
                     : [n] "+r"(rounds) : [one] "m"(kOne)                                \
                     : "cc", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)",   \
                       "st(7)");                                                        \
  }
// clang-format on

}  // namespace

std::optional<X87Limits> measureX87Limits() {
  X87Limits l;
  // Seven chains times four copies gives 28 operations per round for multiply and add. The divide
  // loop has one copy, so it divides by 7.
  l.opSeconds = secondsPerRound(VORLANE_LOOP(VORLANE_X4(VORLANE_MIXED)), 200000) / 56;
  l.mulSeconds = secondsPerRound(VORLANE_LOOP(VORLANE_X4(VORLANE_SEVEN("fmul"))), 200000) / 28;
  l.addSeconds = secondsPerRound(VORLANE_LOOP(VORLANE_X4(VORLANE_SEVEN("fadd"))), 200000) / 28;
  l.divSeconds = secondsPerRound(VORLANE_LOOP(VORLANE_SEVEN("fdivr")), 200000) / 7;
  // Each instruction here writes st(0) and the next one reads it, so the 16 per round form one
  // dependent chain. Multiplying by st(1) = 1 keeps the value at 1.
  l.mulLatency = secondsPerRound(VORLANE_LOOP(VORLANE_X16("fmul %%st(1), %%st\n\t")), 200000) / 16;
  l.addLatency = secondsPerRound(VORLANE_LOOP(VORLANE_X16("fadd %%st(1), %%st\n\t")), 200000) / 16;
  // Only four dependent divides per round and half the rounds, which keeps this run about as short
  // as the others.
  l.divLatency = secondsPerRound(VORLANE_LOOP(VORLANE_X4("fdiv %%st(1), %%st\n\t")), 100000) / 4;
  return l;
}

#undef VORLANE_LOOP
#undef VORLANE_MIXED
#undef VORLANE_SEVEN
#undef VORLANE_POP8
#undef VORLANE_LOAD8
#undef VORLANE_X16
#undef VORLANE_X4

#else

std::optional<X87Limits> measureX87Limits() {
  return std::nullopt;
}

#endif

// Multiplies and adds share the overlapped rate; divides run alongside them. Example: 3 muls, 2
// adds and 1 div at opSeconds 1 ns and divSeconds 4 ns give max(5 ns, 4 ns) = 5 ns, so 2e8 per
// second. An all-zero count gives 0 seconds, and the division then yields infinity.
double boundPerSecond(const X87Limits& limits, const OperationCount& count) {
  const double seconds =
      std::max((count.muls + count.adds) * limits.opSeconds, count.divs * limits.divSeconds);
  return 1 / seconds;
}

}  // namespace vorlane::bench
