#include "fractals/ImageSaving.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/BmpFile.h"
#include "core/ErrorReport.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "fractals/FractalRecord.h"
#include "fractals/FractalState.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

bool failed(Session& s, const fs::path& file, std::string_view reason) {
  generalErrorReport(s.host, fileErrorText(file, reason));
  return false;
}

// Removes a record that no longer describes the picture beside it; false when it stays.
bool removeStaleRecord(Session& s, const fs::path& record) {
  std::error_code ec;
  if (!fs::exists(record, ec) || fs::remove(record, ec)) return true;
  return failed(s, record, ec.message());
}

}  // namespace

bool SaveImage(Session& s) {
  const fs::path picture = s.state.ImageFileName;
  const bool stopped = fractalState(s).FractalKeyStop == 1;
  const fs::path record = companionFile(s.state.ImageFileName, stopped ? ".TMP" : ".RCD");
  const fs::path otherRecord = companionFile(s.state.ImageFileName, stopped ? ".RCD" : ".TMP");

  const std::string pictureBytes = encodeBmp(s.ImageSurface);
  if (pictureBytes.empty())
    return failed(s, picture,
                  s.ImageSurface.empty() ? "the picture is empty"
                                         : "the picture is too large for a BMP file");
  const FractalRecordBytes recordBytes = encodeFractalRecord(s.state, elevationModel(s));
  // Both files are written before either is put in place: a failure leaves the old picture
  // and its old record as they were.
  StagedFile newPicture(picture, pictureBytes);
  if (!newPicture.ok()) return failed(s, picture, newPicture.result().error);
  StagedFile newRecord(record, std::string_view(reinterpret_cast<const char*>(recordBytes.data()),
                                                recordBytes.size()));
  if (!newRecord.ok()) return failed(s, record, newRecord.result().error);
  if (!newPicture.commit()) return failed(s, picture, newPicture.result().error);
  if (!newRecord.commit()) {
    // The old record describes the old picture: it must not stay beside the new one.
    std::error_code ec;
    fs::remove(record, ec);
    return failed(s, record, newRecord.result().error);
  }
  // A ".TMP" beside a finished picture, or an ".RCD" beside a stopped one, describes a picture
  // that is no longer there.
  if (!removeStaleRecord(s, otherRecord)) return false;
  recordWritten(s);
  return true;
}

}  // namespace vorlane
