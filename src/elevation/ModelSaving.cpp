/*
 * Saves the 3D window's model metadata. ESaveClick first copies the colour option and contour
 * interval from the page into the held model. It then asks for a file and, by its extension,
 * writes either the nineteen lines of a model file or the 150-byte fractal record. In a model file
 * the Maximum, Minimum and Interval lines are the page text as typed.
 */
#include "elevation/ModelSaving.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/Codefx.h"
#include "core/ErrorReport.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "elevation/FractalRecordCodec.h"
#include "elevation/ModelFile.h"
#include "elevation/Xyz3DPages.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

// The lines follow the model file's order. The view kind is the page's current index, so an index
// of -1 is written as -1.
ModelFileLines modelFileOf(const Session& s, const ElevationModel& m) {
  const Controls& c = s.controls;
  const ModelViewParameters& v = m.view;
  return {intToText(m.ElevationModelType),
          m.ElevationFileName,
          c.text(dem::kMaximum),
          c.text(dem::kMinimum),
          c.text(dem::kInterval),
          intToText(m.ElevationColoring),
          intToText(m.ElevationWidth),
          intToText(m.ElevationHeight),
          intToText(v.X),
          intToText(v.Y),
          intToText(v.Zx),
          intToText(v.Zy),
          realToText(v.r),
          realToText(v.d),
          intToText(v.g),
          intToText(v.h),
          intToText(v.i),
          intToText(v.k),
          intToText(c.index(dem::kView))};
}

void report(Session& s, const fs::path& file, const WriteResult& written) {
  if (!written.ok) generalErrorReport(s.host, fileErrorText(file, written.error));
}

}  // namespace

void ESaveClick(Session& s) {
  ElevationModel& m = elevationModel(s);
  const int chosen = s.controls.index(dem::kColours);
  // An index of -1 keeps the model's current colour option.
  if (chosen >= 0) m.ElevationColoring = chosen;
  const std::string& interval = s.controls.text(dem::kInterval);
  const Converted<std::int32_t> v = textToInt(interval);
  Codefx(s, interval, v.errorPos);
  // A bad interval is reported through Codefx, yet its converted value is still stored in the
  // model.
  m.ContourInterval = v.value;

  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.filter = "Fractal Mountain files|*.RCD;*.vlm";
  request.fileName = s.controls.text(dem::kFileName);
  request.initialFolder = s.state.documentFolder;
  const auto files = s.host.fileDialog(request);
  if (files.empty()) return;
  const fs::path& file = files.front();
  const std::string extension = upperExtension(file);
  // Any other extension ends the click with no message, before ImageFileName or the page changes.
  if (extension != ".VLM" && extension != ".RCD") return;
  s.state.ImageFileName = file.string();
  s.controls.setText(dem::kFileName, file.string());
  if (extension == ".VLM") {
    report(s, file, writeModelFile(file, modelFileOf(s, m)));
    return;
  }
  const FractalRecordBytes bytes = encodeFractalRecord(s.state, m);
  // The record goes to the chosen name with its extension replaced by .RCD.
  const fs::path record = companionFile(file.string(), ".RCD");
  const WriteResult written = writeWholeFile(
      record, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  report(s, record, written);
  // FractalCaller changes only after the record was written successfully.
  if (written.ok) s.state.FractalCaller = 66;  // as WriteFractalRecord leaves it
}

}  // namespace vorlane
