// Feeds arbitrary fractal records (".RCD") to the two readers of the record: the Fractals
// window's ReadFractalRecord, which must take a sound record or report and keep the parameter
// block, and the 3D window's LoadElevationModel, which takes the record with the grid beside
// it; every view of the model taken must draw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../support/TestHost.h"
#include "../support/TestRegistry.h"
#include "FuzzFiles.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationModule.h"
#include "elevation/ElevationViews.h"
#include "elevation/ModelLoading.h"
#include "fractals/BlanketCommands.h"
#include "fractals/FractalCommands.h"
#include "fractals/FractalPages.h"
#include "fractals/FractalRecord.h"

namespace {

using namespace vorlane;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// The grid beside every record: a ramp of kWidth x kHeight heights.
const fuzz::fs::path& folderWithGrid() {
  static const fuzz::fs::path& folder = []() -> const fuzz::fs::path& {
    const fuzz::fs::path& made = fuzz::runFolder("fractal-record");
    std::vector<std::uint8_t> grid;
    for (int i = 0; i < kWidth * kHeight; ++i)
      for (int b = 0; b < 4; ++b) grid.push_back(b == 0 ? static_cast<std::uint8_t>(i) : 0);
    fuzz::writeBytes(made / "R.BIN", grid.data(), grid.size());
    return made;
  }();
  return folder;
}

bool sameBlock(const ProgramState& a, const ProgramState& b) {
  return a.FXMax == b.FXMax && a.FXMin == b.FXMin && a.FYMax == b.FYMax && a.FYMin == b.FYMin &&
         a.FHQ == b.FHQ && a.FVP == b.FVP && a.Iterations == b.Iterations &&
         a.FractalColorScheme == b.FractalColorScheme &&
         a.FractalResumeColumn == b.FractalResumeColumn;
}

void readInFractalsWindow(Session& s) {
  const ProgramState before = s.state;
  if (!ReadFractalRecord(s)) {
    if (!sameBlock(s.state, before)) std::abort();
  } else if (s.state.FractalResumeColumn < 0 || s.state.FractalResumeColumn >= kWidth) {
    std::abort();
  }
}

void loadIn3DWindow(Session& s, const fuzz::fs::path& grid) {
  if (!LoadElevationModel(s, grid)) return;
  const ElevationModel& m = elevationModel(s);
  if (m.gridWidth != m.ElevationWidth || m.gridHeight != m.ElevationHeight) std::abort();
  for (int view = 0; view < 3; ++view) {
    s.controls.setIndex("XYZDEMRG", view);
    DrawElevationView(s);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::fs::path& folder = folderWithGrid();
  fuzz::writeBytes(folder / "R.RCD", data, size);
  testing::TestHost host;
  Session s(host, testing::registryOf<registerFractalWindowPages, registerFractalCommands,
                                      registerBlanketCommands, registerElevation>());
  s.state.ImageFileName = (folder / "R.BMP").string();
  s.state.ImageWidth = kWidth;
  s.state.ImageHeight = kHeight;
  s.ImageSurface.setSize(kWidth, kHeight);
  s.BackupBitmap.setSize(kWidth, kHeight);
  readInFractalsWindow(s);
  loadIn3DWindow(s, folder / "R.BIN");
  return 0;
}
