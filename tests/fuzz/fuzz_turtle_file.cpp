// Feeds arbitrary turtle files (".vla") to TurtleLoadDo, then reads the page back into the
// turtle state and steps through the rules as the page's buttons do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../support/TestHost.h"
#include "../support/TestRegistry.h"
#include "FuzzFiles.h"
#include "core/Session.h"
#include "turtle/TurtleFile.h"
#include "turtle/TurtlePresent.h"
#include "turtle/TurtleState.h"
#include "turtle/TurtlesPage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorlane;
  const fuzz::fs::path file = fuzz::runFolder("turtle-file") / "T.vla";
  fuzz::writeBytes(file, data, size);
  testing::TestHost host;
  Session s(host, testing::registryOf<registerTurtlesPage>());
  s.state.ImageWidth = 32;
  s.state.ImageHeight = 24;
  s.ImageSurface.setSize(32, 24);
  if (!TurtleLoadDo(s, file)) return 0;
  if (turtleState(s).TurtleRuleIndex != 1) std::abort();
  TurtlePresent(s, 1);
  for (int step = 0; step < 3; ++step) SelectNextTurtleFun(s, true);
  SelectNextTurtleFun(s, false);
  return 0;
}
