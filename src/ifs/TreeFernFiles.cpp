/*
 * Reads and writes the tree, fern and dragon parameter files as text lines: first the text of each
 * named edit in tree_page order, then the four vista colours as integers. loadLines and saveLines
 * serve either edit list. The click handlers pick a file through chooseParameterFile, put its name
 * in the page's name edit and then call the matching load or save function.
 */
#include "ifs/TreeFernFiles.h"

#include <span>
#include <string>
#include <vector>

#include "colours/VistaColours.h"
#include "core/Codefx.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/Session.h"
#include "ifs/ParameterFiles.h"
#include "ifs/TreeDFernPage.h"

namespace vorlane {

namespace {

using namespace tree_page;
namespace fs = std::filesystem;

const ParameterFileDialog kTreeDialog{"Tree(*.vlt)|*.vlt", "vlt", {".VLT"}};
// The fern dialog accepts both .VLF and .VLD, so one loader serves fern and dragon files. New
// files default to .vlf.
const ParameterFileDialog kFernDialog{"Fern Dragon (*.vl?)|*.vld;*.vlf;", "vlf", {".VLF", ".VLD"}};

// Pointers to the four vista colours in file order V1..V4, shared by loading and saving.
std::array<Colour*, 4> vistaColours(ProgramState& st) {
  return {&st.V1Color, &st.V2Color, &st.V3Color, &st.V4Color};
}

bool loadLines(Session& s, const fs::path& file, std::span<const char* const> edits,
               const char* kind) {
  // Asks for the edit lines plus four colour lines: 9 + 4 = 13 for a tree and 10 + 4 = 14 for a
  // fern.
  const auto lines = readTextLines(s, file, edits.size() + 4, kind);
  if (!lines) return false;
  // Edit lines go in as plain text without checking. Their numbers are only converted when a
  // drawing reads the edits.
  for (std::size_t i = 0; i < edits.size(); ++i) s.controls.setText(edits[i], (*lines)[i]);
  const std::array<Colour*, 4> colours = vistaColours(s.state);
  for (std::size_t n = 0; n < colours.size(); ++n) {
    const std::string& text = (*lines)[edits.size() + n];
    const Converted<std::int32_t> value = textToInt(text);
    // Codefx receives the line and the converter's error position. The converted value is stored
    // whatever Codefx reports.
    Codefx(s, text, value.errorPos);
    *colours[n] = static_cast<Colour>(value.value);
  }
  // The colour panels are repainted once, after all four colours are set.
  SetAllVColors(s);
  return true;
}

// An edit's text on one line of the file: line breaks in it would shift every later line.
std::string asOneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

bool saveLines(Session& s, const fs::path& file, std::span<const char* const> edits) {
  std::vector<std::string> lines;
  for (const char* edit : edits) lines.push_back(asOneLine(s.controls.text(edit)));
  // Colours are written as signed decimal integers, the form textToInt reads back.
  for (Colour* c : vistaColours(s.state)) lines.push_back(intToText(static_cast<std::int32_t>(*c)));
  return writeTextLines(s, file, lines);
}

void loadClick(Session& s, const ParameterFileDialog& dialog, const char* nameEdit,
               bool (*load)(Session&, const fs::path&)) {
  const auto file = chooseParameterFile(s, false, dialog, s.controls.text(nameEdit));
  if (!file) return;
  // The name edit takes the chosen file name before loading, so it shows that name even when the
  // load then reports a failure.
  s.controls.setText(nameEdit, file->filename().string());
  load(s, *file);
}

void saveClick(Session& s, const ParameterFileDialog& dialog, const char* nameEdit,
               bool (*save)(Session&, const fs::path&)) {
  const auto file = chooseParameterFile(s, true, dialog, s.controls.text(nameEdit));
  if (!file) return;
  s.controls.setText(nameEdit, file->filename().string());
  save(s, *file);
}

}  // namespace

bool DoTreeLoader(Session& s, const fs::path& file) {
  return loadLines(s, file, kTreeEdits, "a tree file");
}

bool DoFernLoader(Session& s, const fs::path& file) {
  return loadLines(s, file, kFernEdits, "a fern or dragon file");
}

bool saveTreeFile(Session& s, const fs::path& file) {
  return saveLines(s, file, kTreeEdits);
}

bool saveFernFile(Session& s, const fs::path& file) {
  return saveLines(s, file, kFernEdits);
}

void TreeLoaderClick(Session& s) {
  loadClick(s, kTreeDialog, kTreeNameEdit, DoTreeLoader);
}

void TreeSaverClick(Session& s) {
  saveClick(s, kTreeDialog, kTreeNameEdit, saveTreeFile);
}

void FernLoaderClick(Session& s) {
  loadClick(s, kFernDialog, kFernNameEdit, DoFernLoader);
}

void FernSaverClick(Session& s) {
  saveClick(s, kFernDialog, kFernNameEdit, saveFernFile);
}

}  // namespace vorlane
