/*
 * Moves values between a level page's edits and its record through LevelRecord pointers. storePage
 * reads the edits into the header, into slot `level` of every coefficient array, and copies the
 * vista colours in. showLevel and showHeader write values back, and showHeader also makes the
 * record's colours the current ones. stepLevel stores the page before changing level, so the old
 * map's edits are kept.
 */
#include "ifs/LevelPages.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "colours/VistaColours.h"
#include "core/NumberText.h"
#include "core/Session.h"
#include "ifs/EditNumbers.h"

namespace vorlane {

namespace {

std::array<Colour*, 4> vistaColours(ProgramState& st) {
  return {&st.V1Color, &st.V2Color, &st.V3Color, &st.V4Color};
}

std::size_t mapIndex(int level) {
  // Levels outside 0..3 use the nearest end slot; for example, -2 gives 0 and 7 gives 3.
  return static_cast<std::size_t>(std::clamp(level, 0, 3));
}

void showLevelNumber(Session& s, const LevelPageControls& c, int level) {
  const std::string text = intToText(level);
  s.controls.setText(c.upDown, text);
  s.controls.setText(c.levelEdit, text);
}

}  // namespace

std::string coefficientCaption(const char* edit) {
  const std::string name(edit);
  // An empty name gives a single space; "NFp" gives "p".
  const char letter = name.empty() ? ' ' : name.back();
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

void storePage(Session& s, const LevelPageControls& c, const LevelRecord& r, int level) {
  for (std::size_t i = 0; i < c.headerInts.size(); ++i)
    *r.headerInts[i] = editInt(s, c.headerInts[i]);
  for (std::size_t i = 0; i < c.headerReals.size(); ++i)
    *r.headerReals[i] = editReal(s, c.headerReals[i]);
  // r.maps needs at least one array per coefficient edit, and r.headerReals needs one entry per
  // header real edit.
  for (std::size_t i = 0; i < c.coefficients.size(); ++i)
    r.maps[i][mapIndex(level)] = editReal(s, c.coefficients[i]);
  const std::array<Colour*, 4> colours = vistaColours(s.state);
  for (std::size_t n = 0; n < colours.size(); ++n) (*r.colours)[n] = *colours[n];
}

void showLevel(Session& s, const LevelPageControls& c, const LevelRecord& r, int level) {
  for (std::size_t i = 0; i < c.coefficients.size(); ++i)
    s.controls.setText(c.coefficients[i], formatCoordinate(r.maps[i][mapIndex(level)]));
}

void showHeader(Session& s, const LevelPageControls& c, const LevelRecord& r) {
  for (std::size_t i = 0; i < c.headerInts.size(); ++i)
    s.controls.setText(c.headerInts[i], intToText(*r.headerInts[i]));
  for (std::size_t i = 0; i < c.headerReals.size(); ++i)
    s.controls.setText(c.headerReals[i], formatCoordinate(*r.headerReals[i]));
  const std::array<Colour*, 4> colours = vistaColours(s.state);
  for (std::size_t n = 0; n < colours.size(); ++n) *colours[n] = (*r.colours)[n];
  SetAllVColors(s);
}

void stepLevel(Session& s, const LevelPageControls& c, const LevelRecord& r, bool up) {
  const int level = *r.level;
  // At either end nothing is stored or shown.
  if (up ? level >= 3 : level <= 0) return;
  storePage(s, c, r, level);
  *r.level = level + (up ? 1 : -1);
  showLevelNumber(s, c, *r.level);
  showLevel(s, c, r, *r.level);
}

void resetLevel(Session& s, const LevelPageControls& c, const LevelRecord& r) {
  *r.level = 0;
  showLevelNumber(s, c, 0);
}

void setUpCanvas(Session& s, const LevelPageControls& c, const LevelRecord& r) {
  for (std::int32_t* v : r.headerInts) *v = 0;
  for (long double* v : r.headerReals) *v = 0;
  for (MapValues& values : r.maps) values.fill(0);
  const std::array<Colour*, 4> colours = vistaColours(s.state);
  // The colours are copied into the record here, so the showHeader below writes the same colours
  // back and the vista colours stay as they were.
  for (std::size_t n = 0; n < colours.size(); ++n) (*r.colours)[n] = *colours[n];
  resetLevel(s, c, r);
  showHeader(s, c, r);
  showLevel(s, c, r, 0);
}

}  // namespace vorlane
