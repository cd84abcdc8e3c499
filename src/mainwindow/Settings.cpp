/*
 * Loads, saves and defaults the program's settings, which pass between ProgramState and one
 * fixed-size byte record held in the session's SettingsBuffer. At start, settingsAtStart fixes the
 * file path and then LoadSettings reads the record. LoadSettings then runs either ApplySettings,
 * which decodes the record through readStoredSettings into state, menus and swatches, or
 * DefaultSettings, which resets the same state. SaveSettings runs CollectSettings to encode the
 * state over the bytes last read, writes the record, then writes the annotation font to its own
 * text file. The preferences dialog's controls are refilled after every apply or default.
 */
#include "mainwindow/Settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "colours/ColourMenuItems.h"
#include "colours/ColourSets.h"
#include "colours/ColourTables.h"
#include "core/BmpFile.h"
#include "core/ErrorReport.h"
#include "core/RegularFile.h"
#include "core/Session.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/SettingsDoneSignal.h"
#include "mainwindow/SettingsFont.h"
#include "mainwindow/SettingsRecord.h"
#include "mainwindow/SettingsSwatches.h"
#include "mainwindow/SettingsValues.h"

namespace vorlane {

namespace {

namespace off = settings_offset;

constexpr const char* kLoadedProgramItem = "LoadedProgram";  // Tools > "Loaded..."

// Builds the path text for messages: the absolute path, or the path as given when it cannot be
// made absolute.
std::string pathText(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return (ec ? path : full).string();
}

// Reads exactly one record; anything shorter or longer, or anything but a regular file, is not
// a settings file.
bool readSettingsRecord(const std::filesystem::path& path, SettingsRecord& record,
                        std::string& problem) {
  // The limit is one byte past a record so that a longer file can be told from an exact one. Only
  // a read of exactly kSettingsRecordSize bytes is copied into the record.
  const ReadResult read = readRegularFile(path, kSettingsRecordSize + 1);
  if (!read.ok) {
    problem = pathText(path) + ": " + read.error;
    return false;
  }
  const std::size_t got = read.bytes.size();
  // Example: a 1000-byte file reports "(1000 bytes)"; anything over 1608 bytes reports "(longer)".
  if (got != kSettingsRecordSize) {
    problem = pathText(path) + ": not one settings record of " +
              std::to_string(kSettingsRecordSize) + " bytes (" +
              (got < kSettingsRecordSize ? std::to_string(got) + " bytes" : "longer") + ")";
    return false;
  }
  std::copy_n(read.bytes.begin(), kSettingsRecordSize, record.begin());
  return true;
}

// All refused fields go into one report, each on its own CRLF line under a single heading.
void reportRefusedFields(Session& s, const std::vector<std::string>& refused) {
  std::string text = std::string(kSettingsFileName) + ": some settings could not be used";
  for (const std::string& line : refused) text += "\r\n" + line;
  generalErrorReport(s.host, text);
}

void saveFontFile(Session& s) {
  const std::filesystem::path path = s.state.ProgramFolder / kFontFileName;
  const WriteResult written = writeWholeFile(path, encodeFontFile(s.state.AnnotationFont));
  if (!written.ok) generalErrorReport(s.host, pathText(path) + ": " + written.error);
}

// ---- ApplySettings, step by step -----------------------------------------------------------

void applyFontAndSize(Session& s, const StoredSettings& v) {
  ProgramState& st = s.state;
  // The font comes from the font file, not the record; a missing or invalid font file gives a
  // default Font.
  st.AnnotationFont = readFontFile(st.ProgramFolder).value_or(Font{});
  st.ImageWidth = v.imageWidth;
  st.ImageHeight = v.imageHeight;
  SyncImageSizeMenu(s);
}

void applyColours(Session& s, const StoredSettings& v) {
  ProgramState& st = s.state;
  st.BackgroundColor = v.backgroundColor;
  st.BombColor = v.bombColor;
  st.MineColor = v.mineColor;
  FalseColors(s);
  st.V1Color = v.vistaColours[0];
  st.V2Color = v.vistaColours[1];
  st.V3Color = v.vistaColours[2];
  st.V4Color = v.vistaColours[3];
}

// A copy that keeps everything beside the program follows the stored folder with all three;
// an installed copy keeps its shipped files and starting folder.
void moveProgramFolder(ProgramState& st, const std::filesystem::path& folder) {
  // Both comparisons must run before ProgramFolder is replaced; otherwise they would compare
  // against the new folder.
  if (st.shippedFolder == st.ProgramFolder) st.shippedFolder = folder;
  if (st.documentFolder == st.ProgramFolder) st.documentFolder = folder;
  st.ProgramFolder = folder;
}

void applyColourSets(Session& s, const StoredSettings& v) {
  ProgramState& st = s.state;
  st.ColorSet16 = v.colorSet16;
  st.ColorSet256 = v.colorSet256;
  // The file keeps no picker table; "Color Picker 256" starts from the default one.
  st.PickedColors256 = defaultPickerTable();
  st.Color16FileName = v.color16FileName;
  False16(s);
  st.Color256FileName = v.color256FileName;
  st.Color256TooFileName = v.color256TooFileName;
  // A record without a usable program folder leaves all three folders as they are.
  if (v.programFolder) moveProgramFolder(st, *v.programFolder);
  FalseSets(s);
}

void applyPreferences(Session& s, const StoredSettings& v) {
  ProgramState& st = s.state;
  st.DoneNotification = v.doneNotification;
  ApplyDoneNotification(s);
  // Any nonzero stored flag becomes 1.
  st.AutoSavePreferences = v.autoSave ? 1 : 0;
  st.LoadedProgramPath = v.loadedProgramPath;
  // The Tools menu's loaded-program item shows the path.
  s.controls.setText(kLoadedProgramItem, st.LoadedProgramPath);
}

void applySwatches(Session& s) {
  PaintMineSwatch(s);
  PaintBombSwatch(s);
  loadSwatchFiles(s);
}

// ---- DefaultSettings, in parts -------------------------------------------------------------

void defaultPreferences(ProgramState& st) {
  // A freshly built ProgramState supplies the default value of each field copied here.
  const ProgramState defaults;
  st.AnnotationFont = Font{};
  st.DoneSignalOn = 0;
  st.DoneNotification = 0;
  st.V1Color = defaults.V1Color;
  st.V2Color = defaults.V2Color;
  st.V3Color = defaults.V3Color;
  st.V4Color = defaults.V4Color;
  st.BombColor = defaults.BombColor;
  st.MineColor = defaults.MineColor;
  st.AutoSavePreferences = 0;
  st.LoadedProgramPath = defaults.LoadedProgramPath;
  st.Color16FileName = defaults.Color16FileName;
  st.Color256FileName = defaults.Color256FileName;
  st.Color256TooFileName = defaults.Color256TooFileName;
}

// The default sets (Aqua Marine 256, Landforms 16), background and size, with their items
// checked.
void defaultColoursAndSize(Session& s) {
  const ProgramState& defaults = defaultProgramState();
  ProgramState& st = s.state;
  st.PickedColors256 = defaultPickerTable();
  st.ColorSet256 = defaults.ColorSet256;
  s.controls.setChecked(set256Item(st.ColorSet256)->itemName, true);
  // All 256 entries are filled from the ramp of the default 256-colour set.
  for (int i = 0; i < 256; ++i) st.Colors256.setEntry(i, rampColour(st.ColorSet256, i));
  st.BackgroundColor = defaults.BackgroundColor;
  s.controls.setChecked(fixedBackgroundItem(st.BackgroundColor)->itemName, true);
  st.ImageWidth = defaults.ImageWidth;
  st.ImageHeight = defaults.ImageHeight;
  st.Colors16 = landforms16Table();
  st.ColorSet16 = defaults.ColorSet16;
  s.controls.setChecked(set16Item(st.ColorSet16)->itemName, true);
}

}  // namespace

std::filesystem::path settingsFilePath(Session& s) {
  const std::filesystem::path& file = s.part<SettingsBuffer>().file;
  // Before settingsAtStart sets the path, the program folder's FRACTALS.KVZ is used.
  return file.empty() ? s.state.ProgramFolder / kSettingsFileName : file;
}

void settingsAtStart(Session& s) {
  // Settings are saved where they are read from, whatever program folder they name.
  s.part<SettingsBuffer>().file = s.state.ProgramFolder / kSettingsFileName;
  std::error_code ec;
  // An error while checking counts as no file, which leads to the defaults.
  if (std::filesystem::exists(settingsFilePath(s), ec)) {
    LoadSettings(s);
    return;
  }
  s.state.AnnotationFont = Font{};
  DefaultSettings(s);
}

void LoadSettings(Session& s) {
  const std::filesystem::path path = settingsFilePath(s);
  std::error_code ec;
  // A missing file leaves the state and the buffer unchanged; no defaults are applied.
  if (!std::filesystem::exists(path, ec)) {
    s.host.message("FRACTALS.KVZ Does NOT Exist", "Open Error");
    return;
  }
  std::string problem;
  if (!readSettingsRecord(path, settingsBuffer(s), problem)) {
    generalErrorReport(s.host, problem);
    // A failed read copies nothing, so the buffer keeps its earlier bytes for the next save.
    DefaultSettings(s);
    return;
  }
  // The AutoSave byte at offset 1604 decides. When it is zero the record is still held in the
  // buffer, but the defaults are applied.
  if (settingsBuffer(s)[off::AutoSave] != 0)
    ApplySettings(s);
  else
    DefaultSettings(s);
}

void SaveSettings(Session& s) {
  const std::filesystem::path path = settingsFilePath(s);
  std::error_code ec;
  // A missing file only gets a notice; the save still goes ahead and creates it.
  if (!std::filesystem::exists(path, ec))
    s.host.message(pathText(path) + "\r\nDoes NOT Exist:... Will Make it", kProgramCaption);
  CollectSettings(s);
  const std::string bytes(settingsBuffer(s).begin(), settingsBuffer(s).end());
  const WriteResult written = writeWholeFile(path, bytes);
  if (!written.ok) {
    generalErrorReport(s.host, pathText(path) + ": " + written.error);
    return;
  }
  // The font file is written only after the record was written successfully.
  saveFontFile(s);
}

void CollectSettings(Session& s) {
  ProgramState& st = s.state;
  SettingsRecord& r = settingsBuffer(s);
  // The font slot is zeroed on every save.
  putInt32(r, off::FontSlot, 0);
  putInt32(r, off::ImageWidth, st.ImageWidth);
  putInt32(r, off::ImageHeight, st.ImageHeight);
  putUInt32(r, off::BackgroundColor, st.BackgroundColor);
  putUInt32(r, off::BombColor, st.BombColor);
  putUInt32(r, off::MineColor, st.MineColor);
  const Colour vista[] = {st.V1Color, st.V2Color, st.V3Color, st.V4Color};
  // V1 to V4 land at offsets 40, 44, 48 and 52.
  for (std::size_t i = 0; i < 4; ++i) putUInt32(r, off::V1Color + 4 * i, vista[i]);
  putInt32(r, off::ColorSet16, st.ColorSet16);
  putInt32(r, off::ColorSet256, st.ColorSet256);
  putShortString(r, off::Color16FileName, kNameCapacity, st.Color16FileName);
  putShortString(r, off::Color256FileName, kNameCapacity, st.Color256FileName);
  putShortString(r, off::Color256TooFileName, kNameCapacity, st.Color256TooFileName);
  putShortString(r, off::Notice, kNoticeCapacity, kSettingsNotice);
  putShortString(r, off::ProgramFolder, kNameCapacity, st.ProgramFolder.string());
  putInt32(r, off::DoneNotification, st.DoneNotification);
  // The AutoSave value comes from the dialog's check box and is copied back into the state as 1 or
  // 0.
  st.AutoSavePreferences = s.controls.checked(pref::AutoSaveCheck) ? 1 : 0;
  r[off::AutoSave] = st.AutoSavePreferences;
  // The loaded program path comes from the dialog's edit control, not from LoadedProgramPath.
  putShortString(r, off::LoadedProgramPath, kNameCapacity,
                 s.controls.text(pref::LoadedProgramEdit));
}

void ApplySettings(Session& s) {
  std::vector<std::string> refused;
  // readStoredSettings names each unusable field in refused; all of them are reported once, before
  // any field is applied.
  const StoredSettings stored = readStoredSettings(settingsBuffer(s), refused);
  if (!refused.empty()) reportRefusedFields(s, refused);
  // The font is read from ProgramFolder here, before applyColourSets can move that folder to the
  // stored one.
  applyFontAndSize(s, stored);
  applyColours(s, stored);
  applyColourSets(s, stored);
  applyPreferences(s, stored);
  applySwatches(s);
  fillPreferenceControls(s);
}

void DefaultSettings(Session& s) {
  // ProgramFolder is already the program file's folder: whoever starts the program sets it.
  defaultPreferences(s.state);
  defaultColoursAndSize(s);
  fillPreferenceControls(s);
}

}  // namespace vorlane
