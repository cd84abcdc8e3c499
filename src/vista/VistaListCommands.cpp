/*
 * Builds and moves the DI&Y page's vista list, which is kept as lines in the DIYMemo control. Add
 * turns the palette's selection into a block: a type line, then one labelled line for each field
 * of that type, with values read from the page's edits and the program-wide state. Load, Add Load,
 * Save and Clipit move the whole list between the memo, ".vlz" files and the clipboard. Add works
 * only while VistaSetUp is set, and Load records the file it read as VistaFileName.
 */
#include "vista/VistaListCommands.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include "core/Host.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "vista/VistaListFile.h"
#include "vista/VistaObjects.h"
#include "vista/VistaState.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

constexpr const char* kVistaFilter = "Vista (*.vlz)|*.vlz";

std::string colourText(Colour c) {
  return intToText(static_cast<std::int32_t>(c));
}

// X, Y, X2, Y2, Z, E, Lx and Ly come from the page's edits exactly as typed. The third and fourth
// points come from PolygonPoints[2] and [3], and the colours and CC are written as integers.
// Fields without a case, such as the annotation ones, give an empty value.
std::string fieldValue(Session& s, VistaField field, VistaKind kind) {
  const Controls& c = s.controls;
  const ProgramState& st = s.state;
  const auto& p = st.PolygonPoints;
  switch (field) {
    case VistaField::X:
      return c.text(diy::kXEdit);
    case VistaField::Y:
      return c.text(diy::kYEdit);
    case VistaField::X2:
      return c.text(diy::kWxEdit);
    case VistaField::Y2:
      return c.text(diy::kHyEdit);
    case VistaField::X3:
      return intToText(p[2].x);
    case VistaField::Y3:
      return intToText(p[2].y);
    case VistaField::X4:
      return intToText(p[3].x);
    case VistaField::Y4:
      return intToText(p[3].y);
    case VistaField::Z:
      return c.text(diy::kZEdit);
    case VistaField::E:
      return c.text(diy::kEEdit);
    case VistaField::V1:
      return colourText(st.V1Color);
    case VistaField::V2:
      return colourText(st.V2Color);
    case VistaField::V3:
      return colourText(st.V3Color);
    case VistaField::V4:
      return colourText(st.V4Color);
    case VistaField::Density:
      return c.text(diy::kZEdit);
    case VistaField::CC:
      return intToText(st.ColorSet256);
    case VistaField::Lx:
      return c.text(diy::kLxEdit);
    case VistaField::Ly:
      return c.text(diy::kLyEdit);
    // A bitmap object takes the loaded bitmap's path; every other file object takes the path
    // chosen by the magic loader.
    case VistaField::File:
      return kind == VistaKind::BitmapFile ? st.BrushBitmapName : vistaState(s).ObjectFileName;
    default:
      return {};
  }
}

// The check ignores case: "a.Vlz" gives ".VLZ" and passes.
bool hasVistaExtension(const fs::path& file) {
  std::string ext = file.extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return ext == ".VLZ";
}

// The ".vlz" chosen in the open dialog; nothing on cancel or another extension.
std::optional<fs::path> chooseVistaFile(Session& s, FileDialogRequest::Kind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.filter = kVistaFilter;
  request.fileName = vistaState(s).VistaFileName;
  request.defaultExtension = "vlz";
  request.mustExist = kind == FileDialogRequest::Kind::Open;
  request.promptOverwrite = kind == FileDialogRequest::Kind::Save;
  const auto chosen = s.host.fileDialog(request);
  // Only an Open choice must end in .vlz; a Save name is taken as it is.
  if (chosen.empty()) return std::nullopt;
  if (kind == FileDialogRequest::Kind::Open && !hasVistaExtension(chosen.front()))
    return std::nullopt;
  return chosen.front();
}

}  // namespace

void DIYSetupClick(Session& s) {
  VistaState& v = vistaState(s);
  // Switching off only clears the flag and the indicator; the list is left unchanged.
  if (v.VistaSetUp != 0) {
    v.VistaSetUp = 0;
    s.controls.setChecked(diy::kSetIndicator, false);
    return;
  }
  v.VistaSetUp = 1;
  s.controls.setChecked(diy::kSetIndicator, true);
  BeginRender(s);
  // Switching on appends the "Vista List" header line between BeginRender and FinishRender.
  s.controls.appendLine(diy::kList, kVistaListLine);
  FinishRender(s);
}

// There is no range check here, so item must be a palette index from 0 to kPaletteItems - 1.
// Example: item 4, Rectangle, gives seven lines: "dtRectangle", then "X : ", "Y : ", "X2: ", "Y2:
// ", "V1: " and "V2: ", each followed by its value.
std::vector<std::string> landedBlock(Session& s, int item) {
  const VistaType& type = vistaTypes()[static_cast<std::size_t>(item)];
  std::vector<std::string> block{std::string(type.typeLine)};
  for (VistaField field : type.fields)
    block.push_back(std::string(fieldLabel(field)) + fieldValue(s, field, type.kind));
  return block;
}

void DIYAddClick(Session& s) {
  const int item = s.controls.index(diy::kPalette);
  if (item < 0 || item >= kPaletteItems || vistaState(s).VistaSetUp == 0) return;
  // Clears the centred-coordinate flag set by the land button and the lightning flag set by the
  // light button.
  s.state.CenteredCoords = 0;
  s.state.LightningPick = 0;
  for (const std::string& line : landedBlock(s, item)) s.controls.appendLine(diy::kList, line);
}

void DIYLoadClick(Session& s) {
  const auto file = chooseVistaFile(s, FileDialogRequest::Kind::Open);
  if (!file) return;
  auto lines = readVistaList(s, *file);
  if (!lines) return;
  // The name is recorded only after a successful read; a failed read leaves both the list and the
  // name unchanged.
  vistaState(s).VistaFileName = file->string();
  s.controls.setLines(diy::kList, std::move(*lines));
}

void DIYAddLoadClick(Session& s) {
  const auto file = chooseVistaFile(s, FileDialogRequest::Kind::Open);
  if (!file) return;
  auto lines = readVistaList(s, *file);
  if (!lines) return;
  // The file's lines pass through the second memo and are then appended to the main list;
  // VistaFileName stays as it was.
  s.controls.setLines(diy::kAddLoadList, std::move(*lines));
  std::vector<std::string> list = s.controls.lines(diy::kList);
  const auto& added = s.controls.lines(diy::kAddLoadList);
  list.insert(list.end(), added.begin(), added.end());
  s.controls.setLines(diy::kList, std::move(list));
}

void DIYSaveClick(Session& s) {
  const auto file = chooseVistaFile(s, FileDialogRequest::Kind::Save);
  if (!file) return;
  // writeVistaList reports any failure itself, and VistaFileName is left unchanged.
  writeVistaList(s, *file, s.controls.lines(diy::kList));
}

void DIYClipitClick(Session& s) {
  s.host.copyTextToClipboard(joinVistaLines(s.controls.lines(diy::kList)));
}

}  // namespace vorlane
