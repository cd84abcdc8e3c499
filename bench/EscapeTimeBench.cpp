// Escape-time throughput: pictures rendered through the Fractals window's run frame, with
// the iterations each picture defines (sum of the pixels' counts) per second and core, set
// against the bound this machine's x87 unit puts on each family (measured first, in the same
// run), the peak memory of a large run with elevations, and the Mandelbrot pictures timed in
// FractalNow when installed.
//   escape_time_bench [--quick] [--threads N] [--only TEXT]
// --only runs the pictures whose label contains TEXT (e.g. "(c)") and skips the memory run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "BenchHost.h"
#include "X87Limits.h"
#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "fractals/ColumnScheduler.h"
#include "fractals/FractalState.h"
#include "program/ProgramRegistry.h"

namespace {

namespace fs = std::filesystem;
using namespace vorlane;

// A family's extended-precision operations per iteration, as its loop defines them (the
// escape or settling test aside: it is decided in double precision beside the x87 unit and
// exactly only where that is open).
struct Family {
  const char* name;
  bench::OperationCount count;
  const char* counted;
};

const Family kMandelbrot{"Mandelbrot", {3, 4, 0}, "x^2, y^2, 2x, *y, +cy, x^2-y^2, +cx"};
const Family kJulia{"Julia", {3, 4, 0}, "as Mandelbrot, with the constant P + iQ"};
const Family kDragonSets{"Dragon Sets", {6, 7, 0}, "A: 3 add 1 mul; C: 2 add 1 mul; 4 mul 2 add"};
const Family kDragonPoints{
    "Dragon Points", {7, 6, 0}, "x^2, y^2, E, 2x, *y, E+x, F-y, 4 mul, 2 add"};
const Family kPhoenix{"Phoenix", {5, 5, 0}, "x^2, y^2, -, +p, q*px, +, 2x, *y, q*py, +"};
const Family kNewton{"Newton z^3-2z-5", {20, 12, 2}, "h 4, d 4, g 7, j 5, 6xy 2, steps 2x4, 2 div"};

struct Case {
  const char* label;
  const char* handler;
  const char* name;  // the picture file, which also says which page's record it is
  int width, height, iterations;
  long double centreX, centreY, spanX, spanY;
  bool inFractalNow;
  const Family* family;
  long double p = 0, q = 0;  // FVP, FHQ: the point generators' constant
};

struct Timing {
  double seconds = 0;     // wall clock
  double cpuSeconds = 0;  // the process's processor time (all threads)
  long long iterations = 0;
};

double processorSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void setBlock(Session& s, const Case& c) {
  ProgramState& st = s.state;
  st.ImageWidth = c.width;
  st.ImageHeight = c.height;
  st.FXMin = c.centreX - c.spanX / 2;
  st.FXMax = c.centreX + c.spanX / 2;
  st.FYMin = c.centreY - c.spanY / 2;
  st.FYMax = c.centreY + c.spanY / 2;
  st.FractalColorScheme = 0;
  st.FractalResumeColumn = 0;
  st.ImageFileName = c.name;
  st.FVP = c.p;
  st.FHQ = c.q;
  // "Expand File Section" keeps the window and reads the iterations and colours.
  for (const char* page : {"FM", "FD", "FP", "FB"}) {
    s.controls.setIndex(std::string(page) + "SetRG", 2);
    s.controls.setIndex(std::string(page) + "ColorRG", 0);
    s.controls.setText(std::string(page) + "Edit", std::to_string(c.iterations));
  }
}

Timing runOnce(const Case& c, int threads, bool elevations) {
  bench::BenchHost host;
  Session s(host, programRegistry());
  fractalState(s).threads = threads;
  setBlock(s, c);
  if (elevations) fractalState(s).MandelElevationOn = 1;
  const double cpuStart = processorSeconds();
  const auto start = std::chrono::steady_clock::now();
  runHandler(s, c.handler);
  Timing t;
  t.seconds = secondsSince(start);
  t.cpuSeconds = processorSeconds() - cpuStart;
  t.iterations = fractalState(s).lastRunCountSum;
  return t;
}

std::optional<double> fractalNowSeconds(const Case& c) {
  if (std::system("command -v fractalnow >/dev/null 2>&1") != 0) return std::nullopt;
  {
    std::ofstream cfg("fractalnow.cfg");
    char line[256];
    std::snprintf(line, sizeof line, "%.18Lg %.18Lg %.18Lg %.18Lg\n", c.centreX, c.centreY, c.spanX,
                  c.spanY);
    cfg << "C075\nMANDELBROT\n"
        << line << "2 " << c.iterations << "\n"
        << "1\n0x0\nITERATIONCOUNT\nDISCRETE\nIDENTITY\n0.01 0\n0 0x0 1 0xFFFFFF\n";
  }
  const std::string command = "fractalnow -q -j 2 -l ldouble -a none -i 1 -c fractalnow.cfg -x " +
                              std::to_string(c.width) + " -y " + std::to_string(c.height) +
                              " -o fractalnow.ppm";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return secondsSince(start);
}

// Peak resident memory of a separate process that renders a 4096 x 3072 Mandelbrot picture
// with elevations (grid, working copy, picture and backup all alive at once).
long peakMemoryKilobytes(int threads) {
  const pid_t child = fork();
  if (child == 0) {
    runOnce({"memory", "MandelbrotSetsClick", "F_MANSET000.BMP", 4096, 3072, 64, -0.4L, 0, 3.2L,
             2.4L, false, &kMandelbrot},
            threads, true);
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return -1;
  return usage.ru_maxrss;
}

void printLimits(const std::optional<bench::X87Limits>& l) {
  if (!l) {
    std::printf("no x87 unit: no bounds\n");
    return;
  }
  std::printf(
      "x87 on this machine: multiply or add %.3f ns each when overlapped (multiply %.3f, add "
      "%.3f), dependent multiply %.3f ns, add %.3f ns; divide %.3f ns overlapped, %.3f ns "
      "dependent\n",
      l->opSeconds * 1e9, l->mulSeconds * 1e9, l->addSeconds * 1e9, l->mulLatency * 1e9,
      l->addLatency * 1e9, l->divSeconds * 1e9, l->divLatency * 1e9);
  for (const Family* f : {&kMandelbrot, &kJulia, &kDragonSets, &kDragonPoints, &kPhoenix, &kNewton})
    std::printf("  %-16s %2d mul %2d add %d div per iteration (%s): bound %.0f M/s per core\n",
                f->name, f->count.muls, f->count.adds, f->count.divs, f->counted,
                bench::boundPerSecond(*l, f->count) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  int threads = 0;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quick") quick = true;
    if (a == "--threads" && i + 1 < argc) threads = std::atoi(argv[++i]);
    if (a == "--only" && i + 1 < argc) only = argv[++i];
  }
  const fs::path folder = fs::temp_directory_path() / ("vorlane-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);

  const int w = quick ? 1024 : 4096, h = quick ? 768 : 3072;
  const std::optional<bench::X87Limits> limits = bench::measureX87Limits();
  printLimits(limits);
  const int cores = ColumnScheduler::threadsFor(threads);
  std::printf(
      "%d thread%s for the columns. M/s: iterations per second and core, from the wall clock "
      "(seconds x threads) and from the processor time the run took (cpu s; the two agree on a "
      "quiet machine); ratio: the latter to the bound\n",
      cores, cores == 1 ? "" : "s");

  // Julia c = -0.8 + 0.156i; its boundary window is one where every pixel escapes late.
  const long double jp = -0.8L, jq = 0.156L;
  // The Dragon base constant, a point of the Dragon set's boundary.
  const long double dp = 2.447261L, dq = -0.924069L;
  const Case cases[] = {
      {"(a) Mandelbrot 640x480, 64 iterations", "MandelbrotSetsClick", "F_MANSET000.BMP", 640, 480,
       64, -0.4L, 0, 3.2L, 2.4L, true, &kMandelbrot},
      {"(b) Mandelbrot full window, 1000 iterations", "MandelbrotSetsClick", "F_MANSET000.BMP", w,
       h, 1000, -0.4L, 0, 3.2L, 2.4L, true, &kMandelbrot},
      {"(c) Mandelbrot spiral, width 1e-4, 2000 iterations", "MandelbrotSetsClick",
       "F_MANSET000.BMP", w, h, 2000, -0.743643887037151L, 0.131825904205330L, 0.0001L, 0.000075L,
       true, &kMandelbrot},
      {"(d) Julia -0.8+0.156i full window, 1000 iterations", "JuliaPointsClick", "F_JULPT_000.BMP",
       w, h, 1000, 0, 0, 3.2L, 2.4L, false, &kJulia, jp, jq},
      {"(e) Julia boundary, width 0.01, 2000 iterations", "JuliaPointsClick", "F_JULPT_000.BMP", w,
       h, 2000, -1.4776L, 0.1L, 0.01L, 0.0075L, false, &kJulia, jp, jq},
      {"(f) Dragon Sets base window, 1000 iterations", "DragonSetsClick", "F_DRGSET000.BMP", w, h,
       1000, 1.0L, 0, 6.4L, 4.8L, false, &kDragonSets},
      {"(g) Dragon Sets boundary, width 1e-3, 2000 iter.", "DragonSetsClick", "F_DRGSET000.BMP", w,
       h, 2000, dp, dq, 0.001L, 0.00075L, false, &kDragonSets},
      {"(h) Dragon Points base constant, 1000 iterations", "DragonPointsClick", "F_DRGPT_000.BMP",
       w, h, 1000, 0.5L, 0, 2.0L, 1.5L, false, &kDragonPoints, dp, dq},
      {"(i) Phoenix Sets base window, 1000 iterations", "PhoenixSetsClick", "F_PHESET000.BMP", w, h,
       1000, 0, 0, 5.34L, 4.0L, false, &kPhoenix},
      {"(j) Phoenix Points p 0.56667 q -0.5, 1000 iterations", "PhoenixPointsClick",
       "F_PHEPT_000.BMP", w, h, 1000, 0, 0, 3.0L, 2.25L, false, &kPhoenix, 0.56667L, -0.5L},
      {"(k) Newton z^3-2z-5 base window, 1000 iterations", "NewtonSetsClick", "F_NWTSON000.BMP", w,
       h, 1000, 0.05L, 0.0375L, 7.1L, 5.325L, false, &kNewton},
  };
  std::printf("%-52s %8s %8s %12s %7s %7s %7s %6s %12s %7s\n", "picture", "seconds", "cpu s",
              "iterations", "M/s", "M/s cpu", "bound", "ratio", "FractalNow s", "ratio");
  for (const Case& c : cases) {
    if (std::string(c.label).find(only) == std::string::npos) continue;
    const Timing t = runOnce(c, threads, false);
    const double perCore = t.iterations / t.seconds / cores;
    const double perCpu = t.iterations / t.cpuSeconds;
    std::printf("%-52s %8.3f %8.3f %12lld %7.1f %7.1f", c.label, t.seconds, t.cpuSeconds,
                t.iterations, perCore / 1e6, perCpu / 1e6);
    if (limits) {
      const double bound = bench::boundPerSecond(*limits, c.family->count);
      std::printf(" %7.1f %5.0f%%", bound / 1e6, 100 * perCpu / bound);
    } else {
      std::printf(" %7s %6s", "-", "-");
    }
    const std::optional<double> peer = c.inFractalNow ? fractalNowSeconds(c) : std::nullopt;
    if (peer)
      std::printf(" %12.3f %6.2fx\n", *peer, *peer / t.seconds);
    else
      std::printf(" %12s %7s\n", "-", "-");
    std::fflush(stdout);
  }
  if (only.empty())
    std::printf("peak memory of a 4096x3072 run with elevations: %.1f MB\n",
                peakMemoryKilobytes(threads) / 1024.0);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return 0;
}
