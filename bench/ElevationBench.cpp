// Elevation throughput: a "Stalled 480" mountain at 640 x 480 (4.9 million sines) on one
// core and on every core, its heights with the library's sinl for comparison, and the three
// views of the 4096 x 3072 elevation model of a Mandelbrot run.
//   elevation_bench [--quick]
// --quick draws the views of a 1024 x 768 model instead.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchHost.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationViews.h"
#include "elevation/ModelLoading.h"
#include "elevation/MountainWaves.h"
#include "elevation/Mountains.h"
#include "fractals/FractalState.h"
#include "program/ProgramRegistry.h"

namespace {

namespace fs = std::filesystem;
using namespace vorlane;

// Starting at 1e9 seconds makes the first run's std::min replace each field; wall and cpu are
// minimised separately, so they may come from different runs.
struct Timing {
  double wall = 1e9;  // best of the runs
  double cpu = 1e9;
};

template <typename Work>
Timing best(int runs, Work work) {
  Timing t;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    // std::clock counts the whole process's processor time, so with several threads cpu can exceed
    // wall.
    t.cpu = std::min(t.cpu, double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    t.wall = std::min(
        t.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return t;
}

void mountain(int threads) {
  bench::BenchHost host;
  Session s(host, programRegistry());
  // The thread count must be set before the click; item 2 of MtnsRG is the mountain the printed
  // line names.
  mountainState(s).threads = threads;
  s.controls.setIndex("MtnsRG", 2);
  const Timing t = best(5, [&] { runHandler(s, "MtnsDisplayClick"); });
  std::printf("Stalled 480 mountain, 640 x 480, %d thread%s: %.3f s (cpu %.3f s)\n", threads,
              threads == 1 ? "" : "s", t.wall, t.cpu);
}

void librarySineHeights() {
  Random random;
  const MountainWaves w = makeMountainWaves(random, 1.8L, 1.2L, 640);
  long double sum = 0;
  const Timing t = best(2, [&] {
    for (int j = 0; j < 480; ++j)
      for (int i = 0; i < 640; ++i)
        sum += mountainHeightBy(w, i, j * 1.0L, [](long double a) { return std::sin(a); });
  });
  // The trailing %s prints a space only when sum is zero, so the output depends on every computed
  // height.
  std::printf("  the same heights with the library's sinl, one thread: %.3f s (cpu %.3f s)%s\n",
              t.wall, t.cpu, sum == 0 ? " " : "");
}

void views(int width, int height) {
  bench::BenchHost host;
  Session s(host, programRegistry());
  s.state.ImageWidth = width;
  s.state.ImageHeight = height;
  s.controls.setIndex("FMSetRG", 0);
  fractalState(s).MandelElevationOn = 1;
  // The Mandelbrot run with elevations on leaves F_MANSET000.BIN in the working folder; the views
  // below read that model back and are skipped if it does not load.
  runHandler(s, "MandelbrotSetsClick");
  if (!LoadElevationModel(s, "F_MANSET000.BIN")) {
    std::printf("the model of the Mandelbrot run did not load\n");
    return;
  }
  const char* names[] = {"Elevation Tints", "Contours", "Wireframe"};
  for (int view = 0; view < 3; ++view) {
    // Items 0, 1 and 2 of XYZDEMRG select the view named at the same index of names.
    s.controls.setIndex("XYZDEMRG", view);
    const Timing t = best(3, [&] { DrawElevationView(s); });
    std::printf("%s of the %d x %d Mandelbrot model: %.3f s\n", names[view], width, height, t.wall);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
  // A fresh folder per process id keeps the files the runs write apart from other processes, and
  // it is removed at the end.
  const fs::path folder = fs::temp_directory_path() / ("vorlane-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  mountain(1);
  // hardware_concurrency may return 0, so at least one thread is used.
  mountain(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  librarySineHeights();
  views(quick ? 1024 : 4096, quick ? 768 : 3072);
  // Leaves the folder before deleting it.
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
}
