// Escape-time throughput: pictures rendered through the Fractals window's run frame, with
// the iterations each picture defines (sum of the pixels' counts) per second, the peak memory
// of a large run with elevations, and the same pictures timed in FractalNow when installed.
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
#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "fractals/FractalState.h"
#include "program/ProgramRegistry.h"

namespace {

namespace fs = std::filesystem;
using namespace vorlane;

struct Case {
  const char* label;
  const char* handler;
  const char* name;  // the picture file, which also says which page's record it is
  int width, height, iterations;
  long double centreX, centreY, spanX, spanY;
  bool inFractalNow;
};

struct Timing {
  double seconds = 0;
  long long iterations = 0;
};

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
  const auto start = std::chrono::steady_clock::now();
  runHandler(s, c.handler);
  Timing t;
  t.seconds = secondsSince(start);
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
             2.4L, false},
            threads, true);
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return -1;
  return usage.ru_maxrss;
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
  const Case cases[] = {
      {"(a) Mandelbrot 640x480, 64 iterations", "MandelbrotSetsClick", "F_MANSET000.BMP", 640, 480,
       64, -0.4L, 0, 3.2L, 2.4L, true},
      {"(b) Mandelbrot full window, 1000 iterations", "MandelbrotSetsClick", "F_MANSET000.BMP", w,
       h, 1000, -0.4L, 0, 3.2L, 2.4L, true},
      {"(c) Mandelbrot spiral, width 1e-4, 2000 iterations", "MandelbrotSetsClick",
       "F_MANSET000.BMP", w, h, 2000, -0.743643887037151L, 0.131825904205330L, 0.0001L, 0.000075L,
       true},
      {"Dragon Sets base window, 1000 iterations", "DragonSetsClick", "F_DRGSET000.BMP", w, h, 1000,
       1.0L, 0, 6.4L, 4.8L, false},
      {"Phoenix Sets base window, 1000 iterations", "PhoenixSetsClick", "F_PHESET000.BMP", w, h,
       1000, 0, 0, 5.34L, 4.0L, false},
      {"Newton z^3-2z-5 base window, 1000 iterations", "NewtonSetsClick", "F_NWTSON000.BMP", w, h,
       1000, 0.05L, 0.0375L, 7.1L, 5.325L, false},
  };
  std::printf("%-52s %10s %14s %10s %12s %8s\n", "picture", "seconds", "iterations", "G it/s",
              "FractalNow s", "ratio");
  for (const Case& c : cases) {
    if (std::string(c.label).find(only) == std::string::npos) continue;
    const Timing t = runOnce(c, threads, false);
    const double rate = t.iterations / t.seconds / 1e9;
    std::printf("%-52s %10.3f %14lld %10.3f", c.label, t.seconds, t.iterations, rate);
    const std::optional<double> peer = c.inFractalNow ? fractalNowSeconds(c) : std::nullopt;
    if (peer)
      std::printf(" %12.3f %8.2f\n", *peer, *peer / t.seconds);
    else
      std::printf(" %12s %8s\n", "-", "-");
    std::fflush(stdout);
  }
  if (only.empty())
    std::printf("peak memory of a 4096x3072 run with elevations: %.1f MB\n",
                peakMemoryKilobytes(threads) / 1024.0);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return 0;
}
