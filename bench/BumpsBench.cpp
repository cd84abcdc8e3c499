// Speed of the Bumps page's loops on a 640 x 480 picture, through the same functions as the
// window: particles stuck per second for each aggregation (run until it ends by itself, from
// the generator's seed 0), and frames per second of the rotating cube and the falling column.
// Best of three runs, timed by the thread's processor time, so that other work on a shared
// machine does not count.
//   bumps_bench [FRAMES]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "BenchHost.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "elevation/Aggregation.h"
#include "elevation/FallingColumn.h"
#include "elevation/RotatingCube.h"
#include "program/ProgramRegistry.h"

namespace {

using namespace vorlane;

// Clicks the picture once a loop has run `rounds` rounds.
class RoundsHost : public bench::BenchHost {
 public:
  Session* session = nullptr;
  long long rounds = 0;
  void stopPoint(StopPoint) override {
    if (++seen_ >= rounds && session != nullptr) session->state.StopRequested = 1;
  }
  void restart() { seen_ = 0; }

 private:
  long long seen_ = 0;
};

double processorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The best rate of three runs: what the loop counted over the seconds it took.
void report(const char* label, const char* unit, long long rounds,
            const std::function<long long(Session&)>& loop) {
  RoundsHost host;
  Session s(host, programRegistry());
  host.session = &s;
  host.rounds = rounds;
  double best = 0;
  long long counted = 0;
  for (int run = 0; run < 3; ++run) {
    BeginRender(s);
    s.random.seed = 0;
    host.restart();
    const double start = processorSeconds();
    counted = loop(s);
    const double seconds = processorSeconds() - start;
    FinishRender(s);
    best = std::max(best, counted / seconds);
  }
  std::printf("%-30s %12lld %14.1f %s\n", label, counted, best, unit);
}

}  // namespace

int main(int argc, char** argv) {
  const long long frames = argc > 1 ? std::atoll(argv[1]) : 2000;
  const long long unbounded = 1LL << 40;  // the aggregations end by themselves
  std::printf("%-30s %12s %14s\n", "loop", "count", "per second");
  report("aggregation from the bottom", "particles", unbounded,
         [](Session& s) { return AggregateFromBottom(s, 2, false); });
  report("aggregation bottom centre", "particles", unbounded,
         [](Session& s) { return AggregateFromBottom(s, 2, true); });
  report("aggregation centroid", "particles", unbounded,
         [](Session& s) { return AggregateAroundCentroid(s, 2); });
  report("rotating cube", "frames", frames * 10, RotatingCube);
  report("falling column", "frames", frames, FallingColumn);
  return 0;
}
