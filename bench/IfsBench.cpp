// Point throughput of the function systems: the 2D fern and the Sierpinski chaos game, each
// 10 million points drawn on a 640 x 480 picture through the same plotting as the windows,
// in points per second (best of three runs, timed by the thread's processor time, so that
// other work on a shared machine does not count).
//   ifs_bench [POINTS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "BenchHost.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "ifs/BarnsleyFern.h"
#include "ifs/ChaosGames.h"
#include "program/ProgramRegistry.h"

namespace {

using namespace vorlane;

double processorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double secondsFor(Session& s, const std::function<void(Session&)>& draw) {
  BeginRender(s);
  const double start = processorSeconds();
  draw(s);
  const double seconds = processorSeconds() - start;
  FinishRender(s);
  return seconds;
}

void report(const char* label, long long points, const std::function<void(Session&)>& draw) {
  bench::BenchHost host;
  Session s(host, programRegistry());
  double best = 1e30;
  for (int run = 0; run < 3; ++run) best = std::min(best, secondsFor(s, draw));
  std::printf("%-28s %12lld %10.3f %14.1f\n", label, points, best, points / best / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  const long long points = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
  std::printf("%-28s %12s %10s %14s\n", "drawing", "points", "seconds", "M points/s");
  report("2D fern", points, [points](Session& s) {
    DrawFern2D(s, {300, 300, 0, -200}, points, 0x00FF00);
  });
  report("Sierpinski chaos game", points,
         [points](Session& s) { SierpinskiTrianglePoints(s, points); });
  return 0;
}
