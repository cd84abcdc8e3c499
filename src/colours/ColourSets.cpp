/*
 * Keeps the checks of the colour menus and the colour tables in ProgramState in step. A choose
 * function stores the chosen number or colour. A False function then clears every check of that
 * menu, and either an Apply step refills the table and checks the matching item or, for
 * backgrounds, a scan rechecks the matching items. The loaded sets read palette files through the
 * host; when a file is absent, the host shows a message and the tables are left as they were.
 */
#include "colours/ColourSets.h"

#include "colours/ColourMenuItems.h"
#include "colours/ColourTables.h"
#include "colours/PaletteFiles.h"
#include "core/Session.h"

namespace vorlane {

namespace {

Colour backgroundItemColour(const ProgramState& st, const BackgroundItem& item) {
  if (item.fixed) return item.colour;
  // Mine and Bomb have no fixed colour, so theirs is read from the current MineColor or BombColor
  // on each call.
  return std::string_view(item.itemName) == "BgMine" ? st.MineColor : st.BombColor;
}

void fillRampSet(Colours256& planes, int set) {
  for (int i = 0; i < 256; ++i) planes.setEntry(i, rampColour(set, i));
}

void loadColourSet16(Session& s) {
  ProgramState& st = s.state;
  if (!paletteFileExists(st.Color16FileName)) {
    s.host.message(kMissingColourFile, kOpenErrorCaption);
    return;
  }
  readPalette16(s.host, st.Color16FileName, st.Colors16);
}

void loadColourSet256(Session& s, const ColourSetItem& item) {
  ProgramState& st = s.state;
  const std::string& file = item.number == 9 ? st.Color256FileName : st.Color256TooFileName;
  if (!paletteFileExists(file)) {
    s.host.message(kMissingColourFile, kOpenErrorCaption);
    return;
  }
  // The item is checked before the read, so it stays checked even when readPalette256 fails;
  // Colors256 is replaced only when the read succeeds.
  s.controls.setChecked(item.itemName, true);
  if (readPalette256(s.host, file, st.PickedColors256)) copyPickedColoursToSet256(s);
}

}  // namespace

void False16(Session& s) {
  for (const ColourSetItem& item : kColourSet16Items) s.controls.setChecked(item.itemName, false);
  ApplyColorSet16(s);
}

void ApplyColorSet16(Session& s) {
  ProgramState& st = s.state;
  const ColourSetItem* item = set16Item(st.ColorSet16);
  if (item == nullptr) return;
  switch (st.ColorSet16) {
    case 1:
      st.Colors16 = win16Table();
      break;
    case 2:
      st.Colors16 = rgb16Table();
      break;
    case 3:
    // Set 4 starts from the landforms table as well. Set 5 leaves Colors16 alone here and is
    // loaded from its file below, after its check is set.
    case 4:
      st.Colors16 = landforms16Table();
      break;
    default:
      break;
  }
  s.controls.setChecked(item->itemName, true);
  if (st.ColorSet16 == 5) loadColourSet16(s);
}

void FalseSets(Session& s) {
  for (const ColourSetItem& item : kColourSet256Items) s.controls.setChecked(item.itemName, false);
  ApplyColorSet256(s);
}

void ApplyColorSet256(Session& s) {
  const int set = s.state.ColorSet256;
  const ColourSetItem* item = set256Item(set);
  if (item == nullptr) return;
  if (set == 9 || set == 10) {
    loadColourSet256(s, *item);
    return;
  }
  s.controls.setChecked(item->itemName, true);
  if (isRampSet(set))
    fillRampSet(s.state.Colors256, set);
  else
    copyPickedColoursToSet256(s);
}

void copyPickedColoursToSet256(Session& s) {
  ProgramState& st = s.state;
  for (int i = 0; i < 256; ++i)
    st.Colors256.setEntry(i, st.PickedColors256[static_cast<std::size_t>(i)]);
}

void FalseColors(Session& s) {
  for (const BackgroundItem& item : kBackgroundItems) s.controls.setChecked(item.itemName, false);
  // More than one item can match, for example a fixed colour that equals MineColor, and then every
  // matching item is checked.
  for (const BackgroundItem& item : kBackgroundItems)
    if (backgroundItemColour(s.state, item) == s.state.BackgroundColor)
      s.controls.setChecked(item.itemName, true);
}

void chooseColourSet16(Session& s, int number) {
  const ColourSetItem* item = set16Item(number);
  // An item that is already checked returns at once, so choosing the current set does not reload
  // its palette file.
  if (item == nullptr || s.controls.checked(item->itemName)) return;
  s.state.ColorSet16 = number;
  False16(s);
}

void chooseColourSet256(Session& s, int number) {
  const ColourSetItem* item = set256Item(number);
  if (item == nullptr || s.controls.checked(item->itemName)) return;
  s.state.ColorSet256 = number;
  FalseSets(s);
}

void chooseBackground(Session& s, std::size_t index) {
  const BackgroundItem& item = kBackgroundItems.at(index);
  if (s.controls.checked(item.itemName)) return;
  s.state.BackgroundColor = backgroundItemColour(s.state, item);
  FalseColors(s);
}

}  // namespace vorlane
