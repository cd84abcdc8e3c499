// Curve drawing speed: curves drawn through the Curves page's Display command onto the
// picture canvas, with the lines each defines per second of processor time, once as the user
// gets them (subtrees that cannot change a pixel passed over) and once with every line drawn.
//   curves_bench [--quick] [--only TEXT]
// --quick leaves out Von Koch 50 at level 8; --only runs the cases whose label contains TEXT.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>

#include "BenchHost.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "curves/CurveRun.h"
#include "curves/CurvesDispatch.h"
#include "program/ProgramRegistry.h"

namespace {

using namespace vorlane;

struct Case {
  const char* label;
  const char* group;
  int item;
  int level;
};

struct Timing {
  double cpuSeconds = 0;
  double wallSeconds = 0;
  long long lines = 0;
};

double cpuNow() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Timing draw(const Case& c, bool plain) {
  bench::BenchHost host;
  Session s(host, programRegistry());
  for (const char* group : curves::kGroups) s.controls.setIndex(group, -1);
  s.controls.setIndex(c.group, c.item);
  s.controls.setIndex(curves::kIterationsGroup, c.level);
  curveTrace(s).plainRecursion = plain;
  const double cpuStart = cpuNow();
  const auto wallStart = std::chrono::steady_clock::now();
  runHandler(s, "MGCOKClick");
  Timing t;
  t.cpuSeconds = cpuNow() - cpuStart;
  t.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const auto& counts = curveTrace(s).linesPerDrawing;
  t.lines = std::accumulate(counts.begin(), counts.end(), 0LL);
  return t;
}

// The quickest of a few runs: the machine may be busy with other work.
Timing best(const Case& c, bool plain, int runs) {
  Timing quickest = draw(c, plain);
  for (int i = 1; i < runs; ++i) {
    const Timing t = draw(c, plain);
    if (t.cpuSeconds < quickest.cpuSeconds) quickest = t;
  }
  return quickest;
}

void report(const Case& c, const char* mode, const Timing& t) {
  std::printf("%-34s %-8s %16lld %10.3f %10.3f %12.1f\n", c.label, mode, t.lines, t.cpuSeconds,
              t.wallSeconds, static_cast<double>(t.lines) / t.cpuSeconds / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) quick = true;
    if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
  }
  const Case cases[] = {
      {"Von Koch 8, level 6 (4 x 8^6)", curves::kVonKochGroup, 4, 6},
      {"Hilbert, level 8", curves::kHilbertGroup, 0, 8},
      {"Polya Gosper, level 5", curves::kCesaroSnowGroup, 4, 5},
  };
  std::printf("%-34s %-8s %16s %10s %10s %12s\n", "curve", "lines", "defined", "cpu s", "wall s",
              "M lines/s");
  Timing drawnTotal, userTotal;
  const auto add = [](Timing& total, const Timing& t) {
    total.cpuSeconds += t.cpuSeconds;
    total.wallSeconds += t.wallSeconds;
    total.lines += t.lines;
  };
  for (const Case& c : cases) {
    if (std::string(c.label).find(only) == std::string::npos) continue;
    const Timing drawn = best(c, true, 5), user = best(c, false, 5);
    report(c, "drawn", drawn);
    report(c, "user", user);
    add(drawnTotal, drawn);
    add(userTotal, user);
  }
  const Case all{"the three together", nullptr, 0, 0};
  report(all, "drawn", drawnTotal);
  report(all, "user", userTotal);
  if (!quick && only.empty()) {
    const Case koch50{"Von Koch 50, level 8 (4 x 50^8)", curves::kVonKochGroup, 7, 8};
    report(koch50, "user", draw(koch50, false));
  }
  std::printf(
      "drawn: every line handed to the canvas; user: as the Display button draws, "
      "passing over lines that cannot change a pixel\n");
  return 0;
}
