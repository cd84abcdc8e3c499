#include "fractals/ElevationFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/ErrorReport.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "fractals/FractalRecord.h"

namespace vorlane {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void encodeColumn(const ElevationModel& e, int column, std::vector<unsigned char>& out) {
  out.resize(static_cast<std::size_t>(e.gridHeight) * 4);
  const std::int32_t* counts = &e.ElevationGrid[static_cast<std::size_t>(column) * e.gridHeight];
  for (int r = 0; r < e.gridHeight; ++r) {
    const auto v = static_cast<std::uint32_t>(counts[r]);
    for (int b = 0; b < 4; ++b) out[static_cast<std::size_t>(r) * 4 + b] = (v >> (8 * b)) & 0xFF;
  }
}

bool failed(Session& s, const std::string& file) {
  generalErrorReport(s.host, file + ": " + std::strerror(errno));
  return false;
}

}  // namespace

bool WriteElevationFile(Session& s) {
  s.host.setHintPanel("Saving Mandelbrot 3D to disk");
  s.host.processEvents();
  const std::string name = companionFile(s.state.ImageFileName, ".BIN").string();
  File file(std::fopen(name.c_str(), "wb"));
  if (!file) return failed(s, name);
  std::vector<unsigned char> bytes;
  // Events served between columns may resize the grid: each column reads it afresh.
  for (int c = 0; c < s.elevation.gridWidth; ++c) {
    s.host.setProgress(true, progressPercent(c, s.state.ImageWidth));
    s.host.processEvents();
    if (c >= s.elevation.gridWidth) break;
    encodeColumn(s.elevation, c, bytes);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
      return failed(s, name);
  }
  if (std::fclose(file.release()) != 0) return failed(s, name);
  s.elevation.ElevationFileName = name;
  s.elevation.releaseGrid();
  return true;
}

}  // namespace vorlane
