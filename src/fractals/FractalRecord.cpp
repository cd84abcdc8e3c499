/*
 * Stores the parameter block as a record file beside the picture and reads it back. Writing picks
 * ".TMP" or ".RCD" from FractalKeyStop. Reading prefers ".RCD" and falls back to ".TMP", which is
 * deleted after it is read. Both paths end by setting FractalCaller and calling LogFractalState,
 * so each outcome reaches the Recorder memo.
 */
#include "fractals/FractalRecord.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/ErrorReport.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "fractals/FractalCallers.h"
#include "fractals/FractalLog.h"
#include "fractals/FractalState.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

// The width of the picture a record was opened with: the full picture when zoomed.
int pictureWidth(const Session& s) {
  // readFractalRecordFile checks the record against this width.
  return s.state.ZoomActive ? s.BackupBitmap.width() : s.ImageSurface.width();
}

bool readRecordInto(Session& s, const fs::path& file) {
  std::string problem;
  // On failure `problem` holds the text to report and s.state is not touched, since
  // applyFractalRecord runs only on success.
  const auto values = readFractalRecordFile(file, pictureWidth(s), problem);
  if (!values) {
    generalErrorReport(s.host, problem);
    return false;
  }
  applyFractalRecord(*values, s.state, elevationModel(s));
  return true;
}

}  // namespace

bool WriteFractalRecord(Session& s) {
  // Only FractalKeyStop == 1 chooses ".TMP"; any other value writes ".RCD".
  const char* extension = fractalState(s).FractalKeyStop == 1 ? ".TMP" : ".RCD";
  const fs::path file = companionFile(s.state.ImageFileName, extension);
  const FractalRecordBytes bytes = encodeFractalRecord(s.state, elevationModel(s));
  const WriteResult written = writeWholeFile(
      file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written.ok) {
    generalErrorReport(s.host, fileErrorText(file, written.error));
    return false;
  }
  recordWritten(s);
  return true;
}

void recordWritten(Session& s) {
  s.state.FractalCaller = kFileWriteCaller;
  LogFractalState(s);
}

bool ReadFractalRecord(Session& s) {
  const fs::path record = companionFile(s.state.ImageFileName, ".RCD");
  const fs::path temp = companionFile(s.state.ImageFileName, ".TMP");
  std::error_code ec;
  // With an error_code, exists returns false when the check fails, so an unreadable path falls
  // through to the next case.
  if (fs::exists(record, ec)) {
    if (!readRecordInto(s, record)) return false;
  } else if (fs::exists(temp, ec)) {
    if (!readRecordInto(s, temp)) return false;
    // remove returns false without setting ec when the file is already gone; only a set ec is
    // reported. The state is already applied by then.
    if (!fs::remove(temp, ec) && ec) {
      generalErrorReport(s.host, fileErrorText(temp, ec.message()));
      return false;
    }
  } else {
    // A missing record only shows a message; the call still logs the unchanged block and returns
    // true.
    s.host.message("HELP on the TMP file\r\nUnable to find Image Record files ?!?",
                   "uk File Error");
  }
  s.state.FractalCaller = kFileLoaderCaller;
  LogFractalState(s);
  return true;
}

}  // namespace vorlane
