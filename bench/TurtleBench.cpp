// Turtle drawings through the Turtles page's Display button onto the picture canvas: turtle
// commands per second (the length of the command string over the time of the whole run, with
// its extent and drawing passes) and the peak memory of each run, measured in a process of its
// own.
//   turtle_bench [--quick]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "program/ProgramRegistry.h"
#include "turtle/TurtleState.h"

namespace {

using namespace vorlane;

// Ends a drawing as a click on the picture would, at every `stopEvery`-th event processing.
class StoppingHost : public bench::BenchHost {
 public:
  Session* session = nullptr;
  int stopEvery = 0;
  int calls = 0;
  void processEvents() override {
    if (stopEvery > 0 && ++calls % stopEvery == 0) session->state.StopRequested = 1;
  }
};

struct Case {
  const char* label;
  const char* axiom;
  const char* alphabet;
  std::vector<const char*> rules;
  const char* pi;
  int levelItem;
  int runs;       // drawings timed one after the other
  int stopEvery;  // 0: draw to the end
};

struct Result {
  double seconds = 0;
  double commands = 0;
  long peakKilobytes = 0;
};

Result timeCase(const Case& c) {
  StoppingHost host;
  Session s(host, programRegistry());
  host.session = &s;
  host.stopEvery = c.stopEvery;
  s.controls.setText("TAxiomEdit", c.axiom);
  s.controls.setText("TKanEdit", c.alphabet);
  for (std::size_t k = 0; k < c.rules.size(); ++k) turtleState(s).TurtleRules[k] = c.rules[k];
  s.controls.setText("TProjEdit", c.rules[0]);
  s.controls.setText("TPIEdit", c.pi);
  s.controls.setIndex("TurtleRG", c.levelItem);
  runHandler(s, "TurtleOKClick");  // warm-up: fonts, caches
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < c.runs; ++i) runHandler(s, "TurtleOKClick");
  Result r;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.commands = std::strtod(s.controls.text("TStrLenEdit").c_str(), nullptr) * c.runs;
  return r;
}

// Each case in a process of its own, so that its peak memory is its own.
Result runInChild(const Case& c) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const Result r = timeCase(c);
    if (write(pipeEnds[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
    _exit(0);
  }
  close(pipeEnds[1]);
  Result r;
  if (read(pipeEnds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r = {};
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  if (child > 0 && wait4(child, &status, 0, &usage) == child) r.peakKilobytes = usage.ru_maxrss;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
  const std::vector<const char*> koch{"F-F++F-F"};
  const Case cases[] = {
      {"Koch, level 8 (152916 commands)", "F", "F", koch, "3", 7, quick ? 20 : 200, 0},
      {"Koch, level 12 (39146836 commands)", "F", "F", koch, "3", 11, quick ? 1 : 3, 0},
      {"Koch, level 180, stopped after 2 x 100 polls", "F", "F", koch, "3", 24, 1, 100},
      {"bracketed plant, level 9", "X", "XF", {"F-[[X]+X]+F[+FX]-X", "FF"}, "7", 8, 1, 0},
      {"dragon, level 20", "FX", "XY", {"X+YF+", "-FX-Y"}, "2", 19, 1, 0},
  };
  std::printf("%-46s %10s %14s %12s %10s\n", "drawing", "seconds", "commands", "M cmd/s",
              "peak MB");
  for (const Case& c : cases) {
    const Result r = runInChild(c);
    if (c.stopEvery > 0)  // the string's length says nothing of what a stopped drawing did
      std::printf("%-46s %10.3f %14s %12s %10.1f\n", c.label, r.seconds, "-", "-",
                  r.peakKilobytes / 1024.0);
    else
      std::printf("%-46s %10.3f %14.0f %12.1f %10.1f\n", c.label, r.seconds, r.commands,
                  r.seconds > 0 ? r.commands / r.seconds / 1e6 : 0.0, r.peakKilobytes / 1024.0);
    std::fflush(stdout);
  }
  return 0;
}
