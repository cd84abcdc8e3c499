/*
 * Loads an elevation model in two stages. The metadata is first read into a LoadedModel that
 * nothing else sees, from a .vlm model file or a .RCD fractal record, and its size is checked.
 * Only when the .BIN grid reads in full does take replace the held model, the parameter block and
 * the page. A failure at any earlier step leaves the session as it was and is reported once, with
 * the problem text that step left. ELoadClick only picks the .BIN and hands it on.
 */
#include "elevation/ModelLoading.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/ErrorReport.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "elevation/ElevationGridFile.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationViews.h"
#include "elevation/FractalRecordCodec.h"
#include "elevation/ModelFile.h"
#include "elevation/Xyz3DPages.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

// A model read from its metadata file, not yet taken.
struct LoadedModel {
  ElevationModel metadata;  // without a grid
  fs::path metadataFile;
  std::optional<FractalRecordValues> record;  // a fractal model's parameter block
  // Stays -1 for a record; take uses this value only for a model file.
  int viewKind = -1;                          // the view a model file asks for
};

bool fileExists(const fs::path& file) {
  std::error_code ec;
  // An error from exists counts as absent, so the next source is tried instead.
  return fs::exists(file, ec);
}

std::optional<LoadedModel> fromModelFile(Session& s, const fs::path& file, std::string& problem) {
  const auto lines = readModelFileLines(file, problem);
  // A file that cannot be read ends here, while a line that does not convert is reported by
  // convertModelFile and still yields a model.
  if (!lines) return std::nullopt;
  const ModelFileValues v = convertModelFile(s, *lines);
  LoadedModel model;
  model.metadataFile = file;
  model.viewKind = v.viewKind;
  ElevationModel& m = model.metadata;
  m.ElevationModelType = v.ElevationModelType;
  m.ElevationMax = v.ElevationMax;
  m.ElevationMin = v.ElevationMin;
  m.ContourInterval = v.ContourInterval;
  m.ElevationColoring = v.ElevationColoring;
  m.ElevationWidth = v.ElevationWidth;
  m.ElevationHeight = v.ElevationHeight;
  m.view = v.view;
  return model;
}

std::optional<LoadedModel> fromRecord(Session& s, const fs::path& file, std::string& problem) {
  // The record is checked against the current ImageWidth, so a resume column past the present
  // picture's width rejects it.
  auto record = readFractalRecordFile(file, s.state.ImageWidth, problem);
  if (!record) return std::nullopt;
  LoadedModel model;
  model.metadataFile = file;
  model.record = record;
  ElevationModel& m = model.metadata;
  ProgramState unused;  // the parameter block goes in only when the model is taken
  applyFractalRecord(*record, unused, m);
  // Type 99 marks a model taken from a record. Its view is the held model's view with r, d, Zx,
  // Zy, X, Y, i and h set to 0, so g and k keep their values.
  m.ElevationModelType = 99;
  m.view = elevationModel(s).view;
  m.view.r = m.view.d = 0;
  m.view.Zx = m.view.Zy = m.view.X = m.view.Y = m.view.i = m.view.h = 0;
  return model;
}

// Both sides must be positive and accepted by possibleSize; otherwise the problem names the
// metadata file and the size, e.g. "gives the model an impossible size: 0 x 480."
bool sizeIsSound(const LoadedModel& model, std::string& problem) {
  const ElevationModel& m = model.metadata;
  if (m.ElevationWidth > 0 && m.ElevationHeight > 0 &&
      ElevationModel::possibleSize(m.ElevationWidth, m.ElevationHeight))
    return true;
  problem = model.metadataFile.string() +
            " gives the model an impossible size: " + intToText(m.ElevationWidth) + " x " +
            intToText(m.ElevationHeight) + ".";
  return false;
}

// Passes 0, 1 and 2 through and turns anything else into -1; for example, 5 gives -1.
int optionIndex(std::int32_t value) {
  return value >= 0 && value <= 2 ? value : -1;
}

// The model becomes the one held; the page (and for a record the parameter block) shows it.
void take(Session& s, LoadedModel&& loaded, std::vector<std::int32_t>&& heights,
          const fs::path& chosen, const fs::path& gridFile) {
  ElevationModel& m = elevationModel(s);
  // For a record the parameter block is restored and FractalCaller is set. For a model file the
  // view option is chosen from the file instead.
  if (loaded.record) {
    applyFractalRecord(*loaded.record, s.state, m);
    s.state.FractalCaller = 99;  // as ReadFractalRecord leaves it
  } else {
    s.controls.setIndex(dem::kView, optionIndex(loaded.viewKind));
  }
  const ElevationModel& l = loaded.metadata;
  m.ElevationModelType = l.ElevationModelType;
  m.ElevationMax = l.ElevationMax;
  m.ElevationMin = l.ElevationMin;
  // A stored interval of 0 is replaced by one derived from the maximum and minimum.
  m.ContourInterval = l.ContourInterval != 0
                          ? l.ContourInterval
                          : derivedContourInterval(l.ElevationMax, l.ElevationMin);
  m.ElevationColoring = l.ElevationColoring;
  m.ElevationWidth = l.ElevationWidth;
  m.ElevationHeight = l.ElevationHeight;
  m.view = l.view;
  m.ElevationFileName = gridFile.string();
  // The width and height given to takeGrid are the same ones readElevationGrid used to read the
  // heights.
  m.takeGrid(std::move(heights), l.ElevationWidth, l.ElevationHeight);
  // ImageFileName becomes the chosen .BIN, while the page's file field shows the metadata file.
  s.state.ImageFileName = chosen.string();
  Controls& c = s.controls;
  c.setText(dem::kFileName, loaded.metadataFile.string());
  c.setText(dem::kMaximum, intToText(m.ElevationMax));
  c.setText(dem::kMinimum, intToText(m.ElevationMin));
  c.setText(dem::kInterval, intToText(m.ContourInterval));
  c.setIndex(dem::kColours, optionIndex(m.ElevationColoring));
}

}  // namespace

bool LoadElevationModel(Session& s, const fs::path& grid) {
  // Both companion files are named from the grid. The .vlm wins when both exist, and the record is
  // read only when there is no .vlm.
  const fs::path modelFile = fs::path(grid).replace_extension(".vlm");
  const fs::path recordFile = fs::path(grid).replace_extension(".RCD");
  std::string problem;
  std::optional<LoadedModel> loaded;
  if (fileExists(modelFile)) {
    loaded = fromModelFile(s, modelFile, problem);
  } else if (fileExists(recordFile)) {
    loaded = fromRecord(s, recordFile, problem);
  } else {
    s.host.failure("Mountain MetaData file not found", kProgramCaption);
    return false;
  }
  // An impossible size drops the model before the grid is opened, so no read is tried with that
  // size.
  if (loaded && !sizeIsSound(*loaded, problem)) loaded.reset();
  std::optional<std::vector<std::int32_t>> heights;
  if (loaded) {
    s.host.setHintPanel("Reading Fractal Mountains from disk");
    const fs::path gridFile = fs::path(grid).replace_extension(".BIN");
    heights = readElevationGrid(
        gridFile, loaded->metadata.ElevationWidth, loaded->metadata.ElevationHeight,
        [&](int c) {
          // Progress is the column count measured against the image width, capped at 100 because
          // the grid may be wider than the picture. Events are handled between columns.
          s.host.setProgress(true, std::min(100, progressPercent(c, s.state.ImageWidth)));
          s.host.processEvents();
        },
        problem);
    if (heights) take(s, std::move(*loaded), std::move(*heights), grid, gridFile);
    s.host.setHintPanel("Hints for Sail");
  }
  s.host.setProgress(false, 0);
  // problem holds the text of whichever step failed: reading the metadata, the size check or the
  // grid read.
  if (!heights) generalErrorReport(s.host, problem);
  return heights.has_value();
}

void ELoadClick(Session& s) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.filter = "Fractal Mountain files|*.BIN";
  request.fileName = s.controls.text(dem::kFileName);
  request.initialFolder = s.state.documentFolder;
  const auto chosen = s.host.fileDialog(request);
  // A cancelled dialog returns no file, and nothing is loaded.
  if (chosen.empty()) return;
  LoadElevationModel(s, chosen.front());
}

}  // namespace vorlane
