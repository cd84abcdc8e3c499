#pragma once

#include <optional>

namespace vorlane::bench {

// What this machine's x87 unit can do, measured: seconds per multiply or add when enough
// independent work is at hand (throughput), seconds per dependent multiply, add and divide
// (latency), and seconds per divide when divides follow each other independently.
struct X87Limits {
  double opSeconds = 0;  // one multiply or add, mixed, fully overlapped
  double mulSeconds = 0, addSeconds = 0;
  double mulLatency = 0, addLatency = 0, divLatency = 0;
  double divSeconds = 0;
};

// A few hundred milliseconds of x87 loops; empty where there is no x87 unit.
std::optional<X87Limits> measureX87Limits();

// The extended-precision operations one iteration of a family needs.
struct OperationCount {
  int muls = 0, adds = 0, divs = 0;
};

// Iterations per second one core could reach if it did nothing but those operations at the
// measured throughput. Divides run beside multiplies and adds (the divider is a unit of its
// own), so an iteration takes the longer of the two.
double boundPerSecond(const X87Limits& limits, const OperationCount& count);

}  // namespace vorlane::bench
