#include "elevation/MountainSaving.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <string>

#include "core/ErrorReport.h"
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

bool isModelFile(const fs::path& file) {
  std::string e = file.extension().string();
  std::transform(e.begin(), e.end(), e.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return e == ".VLM";
}

void measure(const std::string& bytes, std::size_t from, ElevationModel& m) {
  for (std::size_t at = from; at + 4 <= bytes.size(); at += 4) {
    std::uint32_t v = 0;
    for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>(bytes[at + b]);
    const auto height = static_cast<std::int32_t>(v);
    m.ElevationMax = std::max(m.ElevationMax, height);
    m.ElevationMin = std::min(m.ElevationMin, height);
  }
}

ModelFileLines mountainModelFile(const Session& s, const ElevationModel& m) {
  const Controls& c = s.controls;
  return {intToText(m.ElevationModelType),  m.ElevationFileName,   intToText(m.ElevationMax),
          intToText(m.ElevationMin),        "0",                   "0",
          intToText(m.ElevationWidth),      intToText(m.ElevationHeight), c.text("MtnsXEdit"),
          c.text("MtnsYEdit"),              c.text("MtnsZxEdit"),  c.text("MtnsZyEdit"),
          c.text("MtnsREdit"),              c.text("MtnsDEdit"),   c.text("MtnsGEdit"),
          c.text("MtnsHEdit"),              c.text("MtnsIEdit"),   c.text("MtnsKEdit"),
          "0"};
}

// SavingMountains is 1 for the generation of a Save, whatever ends it.
class SavingScope {
 public:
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
  m.ElevationMax = -2147483647;
  m.ElevationMin = 2147483646;
  m.ElevationWidth = columns;
  m.ElevationHeight = rows;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(columns) * rows * 4);
  for (int i = 0; i < columns; ++i) {
    s.host.setProgress(true, progressPercent(i, columns));
    s.host.processEvents();
    const std::size_t from = bytes.size();
    appendGridColumn(m, i, rows, bytes);  // the grid is looked at afresh for every column
    measure(bytes, from, m);
  }
  const WriteResult written = writeWholeFile(file, bytes);
  if (!written.ok) generalErrorReport(s.host, written.error);
  return written.ok;
}

void MtnsSaveClick(Session& s) {
  ElevationModel& m = elevationModel(s);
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
  request.initialFolder = s.state.ProgramFolder;
  const auto files = s.host.fileDialog(request);
  if (files.empty() || !isModelFile(files.front())) return;
  const fs::path& file = files.front();
  s.state.ImageFileName = file.string();
  s.controls.setText("MtnsFileEdit", file.filename().string());
  BeginRender(s);
  bool generated;
  {
    SavingScope saving(s);
    generated = MountainGeneration(s, m.ElevationModelType, edits->r, edits->d);
  }
  FinishRender(s);
  if (!generated) return;
  const WriteResult written = writeModelFile(file, mountainModelFile(s, m));
  if (!written.ok) generalErrorReport(s.host, written.error);
  m.ContourInterval = 0;
  m.ElevationColoring = 0;
}

}  // namespace vorlane
