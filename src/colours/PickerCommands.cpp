/*
 * Implements the buttons of the 16-colour and 256-colour picker pages of the Fractals window and
 * the per-entry colour picks. All of them edit Session state: Colors16, PickedColors256, and the
 * lastPickedColour kept in colourState, which both pickers share. registerPickerCommands adds both
 * pages, each with its file edit, and binds every button by name to a plain handler taking the
 * Session. Open and Save take the file name from the page's edit.
 */
#include "colours/PickerCommands.h"

#include <string>

#include "colours/ColourMenuItems.h"
#include "colours/ColourState.h"
#include "colours/ColourTables.h"
#include "colours/PaletteFiles.h"
#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// Help topic numbers, used both as the page's help context and by its Help button.
constexpr int kHelp16Picks = 1800;
constexpr int kHelp256Picker = 1900;

// The colour dialog of the Fractals window starts at the colour chosen last.
void showComponents(Session& s, Colour c) {
  // Mouse panel text such as "  Red: 255, Green: 128, Blue: 0".
  s.host.setMousePanel("  Red: " + std::to_string(redOf(c)) + ", Green: " +
                       std::to_string(greenOf(c)) + ", Blue: " + std::to_string(blueOf(c)));
}

// Colour dialog for one entry; the entry takes the choice on OK. Returns the entry.
Colour chooseEntryColour(Session& s, Colour entry) {
  // Both pickers share one last colour, and the dialog opens at that colour rather than at the
  // entry being edited.
  Colour& last = colourState(s).lastPickedColour;
  if (const auto chosen = s.host.colourDialog(last)) {
    // Keeps only the low 24 bits of the choice. Cancel leaves both the last colour and the entry
    // as they were.
    last = *chosen & 0xFFFFFFu;
    return last;
  }
  return entry;
}

// The open dialog proposing `proposed`; the chosen file, or empty when cancelled.
std::filesystem::path chooseColourFile(Session& s, const std::string& proposed) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.filter = kGeneralOpenFilter;
  request.fileName = proposed;
  const auto chosen = s.host.fileDialog(request);
  // Only the first chosen file is used.
  return chosen.empty() ? std::filesystem::path() : chosen.front();
}

// Returns true, after a message box, when nothing exists under the name; callers then stop before
// any read.
bool reportIfMissing(Session& s, const std::filesystem::path& file) {
  if (paletteFileExists(file)) return false;
  s.host.message(kMissingColourFile, kOpenErrorCaption);
  return true;
}

// ---- "16 &Picks" -------------------------------------------------------------------------

void open16(Session& s) {
  const auto file = chooseColourFile(s, s.controls.text(picker::Color16FileEdit));
  // A cancelled dialog yields an empty path and ends here without a message.
  if (file.empty() || reportIfMissing(s, file)) return;
  // The edit takes the new name only when the whole read succeeded. A short file still leaves the
  // entries it reached changed.
  if (readPalette16(s.host, file, s.state.Colors16))
    s.controls.setText(picker::Color16FileEdit, file.string());
}

void save16(Session& s) {
  // Writes to the name currently in the edit, without a dialog.
  writePalette16(s.host, s.controls.text(picker::Color16FileEdit), s.state.Colors16);
}

void clear16(Session& s) {
  for (int i = 0; i < 16; ++i) s.state.Colors16.setEntry(i, colours::White);
}

// Entry by entry: red, green, blue, each 0..254.
void random16(Session& s) {
  // Reseeded from the host clock on each press.
  s.random.reseed(s.host.clock());
  Colours16& c = s.state.Colors16;
  for (std::size_t i = 0; i < 16; ++i) {
    c.red[i] = static_cast<std::uint8_t>(s.random.R(255));
    c.green[i] = static_cast<std::uint8_t>(s.random.R(255));
    c.blue[i] = static_cast<std::uint8_t>(s.random.R(255));
  }
}

// The Subversion Color items are the hues of ramp sets 1..7 in the same order.
void subvert16(Session& s) {
  // Radio index 0..6 becomes ramp hue 1..7. Any index that does not map to a ramp set leaves the
  // colours alone.
  const int hue = s.controls.index(picker::SubversionColorRG) + 1;
  if (!isRampSet(hue)) return;
  // Brightness falls by 12 per entry: entry 0 gets 255, entry 1 gets 243 and entry 15 gets 75.
  for (int i = 0; i < 16; ++i) s.state.Colors16.setEntry(i, hueColour(hue, 255 - 12 * i));
}

void set16(Session& s) {
  const Colours16* table = nullptr;
  // The set items are tested first, third, then second. With none checked, Colors16 stays as it
  // was.
  if (s.controls.checked(kColourSet16Items[0].itemName))
    table = &win16Table();
  else if (s.controls.checked(kColourSet16Items[2].itemName))
    table = &landforms16Table();
  else if (s.controls.checked(kColourSet16Items[1].itemName))
    table = &rgb16Table();
  if (table != nullptr) s.state.Colors16 = *table;
}

void invert16(Session& s) {
  Colours16& c = s.state.Colors16;
  for (std::size_t i = 0; i < 16; ++i) {
    // Each component is mirrored: 40 becomes 215, and 0 becomes 255.
    c.red[i] = static_cast<std::uint8_t>(255 - c.red[i]);
    c.green[i] = static_cast<std::uint8_t>(255 - c.green[i]);
    c.blue[i] = static_cast<std::uint8_t>(255 - c.blue[i]);
  }
}

// ---- "256 &Color Picker" -----------------------------------------------------------------

void open256(Session& s) {
  const auto file = chooseColourFile(s, s.controls.text(picker::Color256FileEdit));
  if (file.empty() || reportIfMissing(s, file)) return;
  readPalette256(s.host, file, s.state.PickedColors256);
}

void save256(Session& s) {
  writePalette256(s.host, s.controls.text(picker::Color256FileEdit), s.state.PickedColors256);
}

void clear256(Session& s) {
  s.state.PickedColors256.fill(colours::White);
}

void random256(Session& s) {
  s.random.reseed(s.host.clock());
  for (Colour& c : s.state.PickedColors256) c = s.random.R(16000000);
}

void set256(Session& s) {
  const int set = s.state.ColorSet256;
  // A set outside the ramp range leaves the grid unchanged. Otherwise entry 0 gets the set's
  // full-strength colour and entry 255 black.
  if (!isRampSet(set)) return;
  for (int i = 0; i < 256; ++i)
    s.state.PickedColors256[static_cast<std::size_t>(i)] = rampColour(set, i);
}

// Each component whose entry 0 is full becomes the ramp 0..255; the others go dark.
void invert256(Session& s) {
  auto& grid = s.state.PickedColors256;
  // The three flags are read before the loop because the loop overwrites entry 0. Example: entry 0
  // of (255, 10, 255) gives entry i = (i, 0, i).
  const bool red = redOf(grid[0]) == 255;
  const bool green = greenOf(grid[0]) == 255;
  const bool blue = blueOf(grid[0]) == 255;
  for (int i = 0; i < 256; ++i)
    grid[static_cast<std::size_t>(i)] = composeColour(red ? i : 0, green ? i : 0, blue ? i : 0);
}

void subvert256(Session& s) {
  // Puts back the grid the picker starts with.
  s.state.PickedColors256 = defaultPickerTable();
}

// ---- registration ------------------------------------------------------------------------

ControlDef fileEdit(const char* name, const char* text) {
  return builders::edit(name, "", text, "Color File Name");
}

ControlDef subversionGroup() {
  return builders::radio(picker::SubversionColorRG, "Subversion Color",
                         {"Blue", "Aqua", "Green", "Yellow", "Purple", "Red", "Gray"}, 0);
}

// Every button belongs to the TFractalForm window; the hint is empty unless one is given.
void addButton(Registry& r, const char* name, const char* caption, void (*run)(Session&),
               const char* hint = "") {
  r.addHandler(
      {.name = name, .caption = caption, .window = "TFractalForm", .run = run, .hint = hint});
}

void register16Picks(Registry& r) {
  r.addPage({"TFractalForm",
             "Color16PickerControls",
             "",
             "",
             kHelp16Picks,
             {fileEdit(picker::Color16FileEdit, "COLOR16FILE.1CP"), subversionGroup()}});
  addButton(r, "Color16OpenClick", "&Open", open16, "Open Colors");
  addButton(r, "Color16SaveClick", "&Save", save16, "Color Saver");
  addButton(r, "Color16ClearClick", "&Clear", clear16, "Clear Colors");
  addButton(r, "Color16RandomClick", "&Random", random16, "Random Fill");
  addButton(r, "Color16SubvertClick", "Su&bvert", subvert16);
  addButton(r, "Color16SetClick", "Se&t 16", set16, "Set 256 Colors");
  addButton(r, "Color16InvertClick", "&Invert", invert16);
  addButton(
      r, "Color16HelpClick", "&Help", [](Session& s) { s.host.showHelp(kHelp16Picks); }, "Help");
}

void register256Picker(Registry& r) {
  r.addPage({"TFractalForm",
             "ColorPickerControls",
             "",
             "",
             kHelp256Picker,
             {fileEdit(picker::Color256FileEdit, "COLORFILE.2CP")}});
  addButton(r, "Color256OpenClick", "&Open", open256, "Open Colors");
  addButton(r, "Color256SaveClick", "&Save", save256, "Color Saver");
  addButton(r, "Color256ClearClick", "&Clear", clear256, "Clear Colors");
  addButton(r, "Color256RandomClick", "&Random", random256, "Random Fill");
  addButton(r, "Color256SetClick", "Se&t 256", set256, "Set 256 Colors");
  addButton(r, "Color256InvertClick", "&Invert", invert256);
  addButton(r, "Color256SubvertClick", "Sub&vert", subvert256);
  addButton(
      r, "Color256HelpClick", "&Help", [](Session& s) { s.host.showHelp(kHelp256Picker); }, "Help");
}

}  // namespace

void pick16Colour(Session& s, int row) {
  // Rows outside 0..15 return before any dialog, so no state changes.
  if (row < 0 || row >= 16) return;
  const Colour entry = chooseEntryColour(s, s.state.Colors16.entry(row));
  // The entry is written back even on cancel, when chooseEntryColour returns it unchanged.
  s.state.Colors16.setEntry(row, entry);
  showComponents(s, entry);
}

void pick256Colour(Session& s, int cell) {
  if (cell < 0 || cell >= 256) return;
  // A reference into the grid, so the dialog's result (or the old value on cancel) is stored
  // straight into that cell.
  Colour& entry = s.state.PickedColors256[static_cast<std::size_t>(cell)];
  entry = chooseEntryColour(s, entry);
  showComponents(s, entry);
}

void registerPickerCommands(Registry& r) {
  register16Picks(r);
  register256Picker(r);
}

}  // namespace vorlane
