// Feeds arbitrary model files and grids to LoadElevationModel: the bytes up to the first 0 are
// the ".vlm", the rest the ".BIN". A load must either take a model whose grid holds its size
// or refuse and leave the model held before as it was; every view of what is held must draw
// without touching memory it does not own.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/TestHost.h"
#include "../support/TestRegistry.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationModule.h"
#include "elevation/ElevationViews.h"
#include "elevation/ModelLoading.h"

namespace {

namespace fs = std::filesystem;
using namespace vorlane;

// A folder of the run's own, removed when the run ends.
struct Folder {
  fs::path path = fs::temp_directory_path() / ("vorlane-fuzz-model-" + std::to_string(getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& folder() {
  static const Folder made;
  return made.path;
}

void write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t split = 0;
  while (split < size && data[split] != 0) ++split;
  write(folder() / "M.vlm", data, split);
  write(folder() / "M.BIN", data + std::min(split + 1, size), size - std::min(split + 1, size));

  // One session for every input: making one takes longer than a load.
  static testing::TestHost host;
  static Session s(host, testing::registryOf<registerElevation>());
  host.messages.clear();
  host.progress.clear();
  host.hintPanel.clear();
  s.state.ImageWidth = 32;
  s.state.ImageHeight = 24;
  s.ImageSurface.setSize(32, 24);
  ElevationModel& m = elevationModel(s);
  m = ElevationModel{};
  m.resizeGrid(2, 2);
  m.ElevationWidth = m.ElevationHeight = 2;
  const ElevationModel before = m;
  if (LoadElevationModel(s, folder() / "M.BIN")) {
    if (m.gridWidth != m.ElevationWidth || m.gridHeight != m.ElevationHeight ||
        m.ElevationGrid.size() != static_cast<std::size_t>(m.gridWidth) * m.gridHeight)
      std::abort();
  } else if (m.ElevationGrid != before.ElevationGrid || m.ElevationWidth != 2 ||
             m.ElevationModelType != before.ElevationModelType) {
    std::abort();
  }
  for (int view = 0; view < 3; ++view) {
    s.controls.setIndex("XYZDEMRG", view);
    DrawElevationView(s);
  }
  return 0;
}
