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
#include "elevation/ElevationGridFile.h"
#include "fractals/FractalRecord.h"

namespace vorlane {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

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
  ElevationModel& model = elevationModel(s);
  std::vector<unsigned char> bytes;
  // Events served between columns may resize the grid: each column reads it afresh.
  for (int c = 0; c < model.gridWidth; ++c) {
    s.host.setProgress(true, progressPercent(c, s.state.ImageWidth));
    s.host.processEvents();
    if (c >= model.gridWidth) break;
    encodeGridColumn(model, c, bytes);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
      return failed(s, name);
  }
  if (std::fclose(file.release()) != 0) return failed(s, name);
  model.ElevationFileName = name;
  model.releaseGrid();
  return true;
}

}  // namespace vorlane
