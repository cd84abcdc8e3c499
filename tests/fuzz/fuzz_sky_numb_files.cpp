// Feeds arbitrary files to the Sky 2D (".vls") and Numb 3D (".vln") loaders. A record is taken
// and shown, the levels are stepped through with the up-down, and a run of the record, stopped
// by a click at its first processing of events, draws on a small picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../support/TestHost.h"
#include "../support/TestRegistry.h"
#include "FuzzFiles.h"
#include "colours/VistaColours.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "ifs/IteratedFunctionSystems.h"
#include "ifs/NumbPage.h"
#include "ifs/SkyPage.h"

namespace {

using namespace vorlane;

struct Page {
  bool (*load)(Session&, const fuzz::fs::path&);
  const char* up;
  const char* down;
  const char* run;
};

void loadAndRun(const fuzz::fs::path& file, const Page& page) {
  testing::TestHost host;
  Session s(host, testing::registryOf<registerIteratedFunctionSystems, registerVistaColours>());
  s.state.ImageWidth = 32;
  s.state.ImageHeight = 24;
  s.ImageSurface.setSize(32, 24);
  if (!page.load(s, file)) return;
  for (const char* step : {page.up, page.up, page.up, page.up, page.down})
    if (!runHandler(s, step)) std::abort();
  host.onProcessEvents = [&s] {
    if (s.state.JobActive) s.state.StopRequested = 1;
  };
  if (!runHandler(s, page.run)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::fs::path& folder = fuzz::runFolder("sky-numb-files");
  fuzz::writeBytes(folder / "S.vls", data, size);
  fuzz::writeBytes(folder / "N.vln", data, size);
  loadAndRun(folder / "S.vls",
             {SkyLoaderDo, "SelectNextSkyFunUp", "SelectNextSkyFunDown", "SkyShowClick"});
  loadAndRun(folder / "N.vln",
             {NumbOpen, "SelectNextNumbFunUp", "SelectNextNumbFunDown", "NFRunClick"});
  return 0;
}
