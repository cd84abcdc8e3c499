// Feeds arbitrary vista lists (".vlz") to the composer's Load, then walks the list as the vista
// runner does, reading every block's fields without drawing. A loaded list saves to text that
// loads back to the same lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/TestHost.h"
#include "../support/TestRegistry.h"
#include "FuzzFiles.h"
#include "core/Session.h"
#include "shapes/ShapeSteps.h"
#include "vista/VistaBlocks.h"
#include "vista/VistaComposer.h"
#include "vista/VistaListCommands.h"
#include "vista/VistaListFile.h"
#include "vista/VistaState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorlane;
  const fuzz::fs::path file = fuzz::runFolder("vista-list") / "V.vlz";
  fuzz::writeBytes(file, data, size);
  testing::TestHost host;
  Session s(host, testing::registryOf<registerVistaComposer>());
  s.state.ImageWidth = 32;
  s.state.ImageHeight = 24;
  s.ImageSurface.setSize(32, 24);
  host.dialogAnswers.push_back({file});
  DIYLoadClick(s);
  const std::vector<std::string> lines = s.controls.lines(diy::kList);
  if (splitVistaText(joinVistaLines(lines)) != lines) std::abort();
  ShapeSteps steps(s);
  walkVistaList(s, lines, "Vista", steps, [](const VistaBlock& block) {
    if (block.type == nullptr) std::abort();
    return true;
  });
  return 0;
}
