// Population page timings through its Display button: the whole Feigenbaum search (every
// report on HiddenFX and in the DI&Y memo) and a mode-0 bifurcation diagram at 4096 x 3072.
//   population_bench [--runs N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchHost.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "program/ProgramRegistry.h"

namespace {

using namespace vorlane;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Timing {
  double first = 0, best = 1e300;  // the first run also makes the picture and its backup
  std::size_t memoLines = 0;
};

// Runs one item of the page `runs` times on one session with a picture of that size.
Timing timeItem(int item, int width, int height, int runs) {
  bench::BenchHost host;
  Session s(host, programRegistry());
  s.state.ImageWidth = width;
  s.state.ImageHeight = height;
  s.controls.setIndex("MGPRG", item);
  Timing t;
  for (int run = 0; run < runs; ++run) {
    s.controls.setLines("DIYMemo", {});
    const auto start = std::chrono::steady_clock::now();
    programRegistry().handler("MGPOKClick")->run(s);
    const double seconds = secondsSince(start);
    if (run == 0) t.first = seconds;
    t.best = std::min(t.best, seconds);
  }
  t.memoLines = s.controls.lines("DIYMemo").size();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
  const Timing search = timeItem(3, 640, 480, runs);
  std::printf("Feigenbaum search (periods 2 .. 2^19), %zu reports: %.3f s (best of %d)\n",
              search.memoLines, search.best, runs);
  const Timing diagram = timeItem(0, 4096, 3072, runs);
  std::printf(
      "Bifurcation mode 0 at 4096 x 3072: %.3f s (best of %d); first run, which also makes "
      "the picture and its backup: %.3f s\n",
      diagram.best, runs, diagram.first);
  return 0;
}
