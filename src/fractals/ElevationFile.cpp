#include "fractals/ElevationFile.h"

#include <new>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/ErrorReport.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "elevation/ElevationGridFile.h"
#include "fractals/FractalRecord.h"

namespace vorlane {

bool WriteElevationFile(Session& s) {
  s.host.setHintPanel("Saving Mandelbrot 3D to disk");
  s.host.processEvents();
  const std::string name = companionFile(s.state.ImageFileName, ".BIN").string();
  ElevationModel& model = elevationModel(s);
  std::string bytes;
  std::vector<unsigned char> column;
  try {
    // Events served between columns may resize the grid: each column reads it afresh.
    for (int c = 0; c < model.gridWidth; ++c) {
      s.host.setProgress(true, progressPercent(c, s.state.ImageWidth));
      s.host.processEvents();
      if (c >= model.gridWidth) break;
      encodeGridColumn(model, c, column);
      bytes.append(column.begin(), column.end());
    }
  } catch (const std::bad_alloc&) {
    generalErrorReport(s.host, fileErrorText(name, "not enough memory to write the grid"));
    return false;
  }
  // Written whole: a failure leaves the earlier file of that name as it was.
  const WriteResult written = writeWholeFile(name, bytes);
  if (!written.ok) {
    generalErrorReport(s.host, fileErrorText(name, written.error));
    return false;
  }
  model.ElevationFileName = name;
  model.releaseGrid();
  return true;
}

}  // namespace vorlane
