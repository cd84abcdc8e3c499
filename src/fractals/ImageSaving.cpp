#include "fractals/ImageSaving.h"

#include "core/BmpFile.h"
#include "core/ErrorReport.h"
#include "core/Session.h"
#include "fractals/FractalRecord.h"

namespace vorlane {

bool SaveImage(Session& s) {
  const WriteResult written = writeBmp(s.state.ImageFileName, s.ImageSurface);
  if (!written.ok) {
    generalErrorReport(s.host, written.error);
    return false;
  }
  return WriteFractalRecord(s);
}

}  // namespace vorlane
