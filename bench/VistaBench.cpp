// The vista runner on a list of fractal triangles at depth 8 (4^9 small triangles each):
// small triangles per second through the DI&Y page's run button onto a 640 x 480 picture.
//   vista_bench [--quick]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "program/ProgramRegistry.h"
#include "vista/VistaState.h"

namespace {

using namespace vorlane;

// Triangle i has its base on row 460 from x = 20 + 150i to x + 140, and its apex at (x + 70, 40).
// With four triangles the last one spans 470..610, which stays inside the 640-wide picture.
std::vector<std::string> terrainList(int triangles, int depth) {
  std::vector<std::string> lines{"Vista List"};
  for (int i = 0; i < triangles; ++i) {
    const int x = 20 + 150 * i;
    const std::vector<std::string> block{"dtVTriangle", "X : " + std::to_string(x),
                                         "Y : 460",     "X2: " + std::to_string(x + 140),
                                         "Y2: 460",     "X3: " + std::to_string(x + 70),
                                         "Y3: 40",      "Z : " + std::to_string(depth),
                                         "E : 0",       "V1: 32768",
                                         "V2: 16777215"};
    lines.insert(lines.end(), block.begin(), block.end());
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  const int depth = quick ? 6 : 8;
  const int triangles = 4;
  bench::BenchHost host;
  Session s(host, programRegistry());
  s.ImageSurface.setSize(640, 480);
  vistaState(s).VistaSetUp = 1;
  s.controls.setLines(diy::kList, terrainList(triangles, depth));
  const auto start = std::chrono::steady_clock::now();
  // Only the run handler is timed; the session and the list are built before the clock starts.
  runHandler(s, "DIYRunClick");
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The count is triangles × 4^(depth + 1). At depth 8 that is 4 × 4^9 = 1,048,576; with --quick,
  // depth 6 gives 4 × 4^7 = 65,536.
  double small = triangles;
  for (int i = 0; i <= depth; ++i) small *= 4;
  std::printf(
      "vista runner: %d fractal triangles at Z = %d, %.0f small triangles in %.3f s: "
      "%.0f triangles per second\n",
      triangles, depth, small, seconds, small / seconds);
  return 0;
}
