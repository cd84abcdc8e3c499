/*
 * Saves a mountain with two writes. MtnsSaveClick checks that a model exists and that the edits
 * convert, then asks for a .vlm. It runs MountainGeneration with SavingScope set, so generation
 * first writes the grid on show to a .BIN through writeHeldGrid and only then draws a new
 * mountain. The model file is written only after that succeeds, from the held metadata and the
 * page's edits.
 */
#include "elevation/MountainSaving.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/AtomicFile.h"
#include "core/ErrorReport.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "elevation/ElevationGridFile.h"
#include "elevation/ElevationModel.h"
#include "elevation/FractalRecordCodec.h"
#include "elevation/ModelFile.h"
#include "elevation/MountainEdits.h"
#include "elevation/Mountains.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

// Widens the model's range with every height of one column, and a height the grid lacks counts as
// 0.
void measureColumn(ElevationModel& m, int column, int rows) {
  for (int r = 0; r < rows; ++r) {
    m.ElevationMax = std::max(m.ElevationMax, m.heightOrZero(column, r));
    m.ElevationMin = std::min(m.ElevationMin, m.heightOrZero(column, r));
  }
}

// The interval, the colour option and the view kind are written as 0. The view lines are the
// edits' text as typed, not the converted values.
ModelFileLines mountainModelFile(const Session& s, const ElevationModel& m) {
  const Controls& c = s.controls;
  return {intToText(m.ElevationModelType),
          m.ElevationFileName,
          intToText(m.ElevationMax),
          intToText(m.ElevationMin),
          "0",
          "0",
          intToText(m.ElevationWidth),
          intToText(m.ElevationHeight),
          c.text("MtnsXEdit"),
          c.text("MtnsYEdit"),
          c.text("MtnsZxEdit"),
          c.text("MtnsZyEdit"),
          c.text("MtnsREdit"),
          c.text("MtnsDEdit"),
          c.text("MtnsGEdit"),
          c.text("MtnsHEdit"),
          c.text("MtnsIEdit"),
          c.text("MtnsKEdit"),
          "0"};
}

// SavingMountains is 1 for the generation of a Save, whatever ends it.
class SavingScope {
 public:
  // The destructor clears the flag whether generation returns or throws, so a later generation
  // outside a Save writes no grid.
  explicit SavingScope(Session& s) : state_(mountainState(s)) { state_.SavingMountains = 1; }
  ~SavingScope() { state_.SavingMountains = 0; }
  SavingScope(const SavingScope&) = delete;
  SavingScope& operator=(const SavingScope&) = delete;

 private:
  MountainState& state_;
};

}  // namespace

bool writeHeldGrid(Session& s, int columns, int rows) {
  s.host.setHintPanel("Saving Mountains to disk");
  ElevationModel& m = elevationModel(s);
  const fs::path file = companionFile(s.state.ImageFileName, ".BIN");
  m.ElevationFileName = file.string();
  // The maximum starts near the lowest 32-bit value and the minimum near the highest, so the first
  // measured height sets both. With no columns they keep these starting values.
  m.ElevationMax = -2147483647;
  m.ElevationMin = 2147483646;
  m.ElevationWidth = columns;
  m.ElevationHeight = rows;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(columns) * rows * 4);
  for (int i = 0; i < columns; ++i) {
    s.host.setProgress(true, progressPercent(i, columns));
    s.host.processEvents();
    appendGridColumn(m, i, rows, bytes);  // the grid is looked at afresh for every column
    measureColumn(m, i, rows);
  }
  const WriteResult written = writeWholeFile(file, bytes);
  if (!written.ok) generalErrorReport(s.host, fileErrorText(file, written.error));
  return written.ok;
}

void MtnsSaveClick(Session& s) {
  ElevationModel& m = elevationModel(s);
  // A type of -1 means nothing has been generated yet.
  if (m.ElevationModelType == -1) {
    s.host.message("First make something to save", kProgramCaption);
    return;
  }
  const auto edits = readMountainEdits(s);
  if (!edits) return;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.filter = "Mountain (*.vlm)|*.vlm";
  request.fileName = s.controls.text("MtnsFileEdit");
  request.initialFolder = s.state.documentFolder;
  const auto files = s.host.fileDialog(request);
  // A cancelled dialog or any extension other than .vlm ends the click here, before anything
  // changes.
  if (files.empty() || upperExtension(files.front()) != ".VLM") return;
  const fs::path& file = files.front();
  s.state.ImageFileName = file.string();
  s.controls.setText("MtnsFileEdit", fileNameOnly(file.string()));
  // SavingScope closes before FinishRender runs, so the flag is already clear by then.
  BeginRender(s);
  bool generated;
  {
    SavingScope saving(s);
    generated = MountainGeneration(s, m.ElevationModelType, edits->r, edits->d);
  }
  FinishRender(s);
  if (!generated) return;
  // Reached only when generation, and so the grid write, succeeded, so the metadata now describes
  // the newly written .BIN.
  const WriteResult written = writeModelFile(file, mountainModelFile(s, m));
  if (!written.ok) generalErrorReport(s.host, fileErrorText(file, written.error));
  // The interval and colour option are cleared even when the write failed, matching the zeros
  // written to the file.
  m.ContourInterval = 0;
  m.ElevationColoring = 0;
}

}  // namespace vorlane
