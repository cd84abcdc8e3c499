/*
 * Runs the Preferences dialog and registers its buttons, along with the main window's Preferences
 * and processing-done commands. Opening the dialog first copies the program state into its
 * controls. Each picker button writes its choice straight into the state: palette files, the
 * loaded program, the annotation font and the two swatch colours. Save copies the notification
 * choice into the state, saves the settings and hides the dialog. Cancel only hides it, so choices
 * already written by the pickers stay in the state.
 */
#include "mainwindow/Preferences.h"

#include <filesystem>
#include <string>

#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "mainwindow/Settings.h"
#include "mainwindow/SettingsDoneSignal.h"
#include "mainwindow/SettingsSwatches.h"

namespace vorlane {

namespace {

constexpr const char* kWindow = "TPreferenceForm";
constexpr const char* kPaletteFilter16 = "COLOR16FILE.1CP|*.1CP";
constexpr const char* kPaletteFilter256 = "COLOR256FILE.2CP|*.2CP";

// An empty path means the dialog was cancelled; the first chosen file is used otherwise.
std::filesystem::path chooseFile(Session& s, const char* title, const char* filter,
                                 const std::string& proposed) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.title = title;
  request.filter = filter;
  request.fileName = proposed;
  const auto chosen = s.host.fileDialog(request);
  return chosen.empty() ? std::filesystem::path() : chosen.front();
}

// A palette open button: the state keeps the chosen file, the edit shows its name.
void choosePaletteFile(Session& s, const char* title, const char* filter, const char* edit,
                       std::string& fileName) {
  const auto file = chooseFile(s, title, filter, s.controls.text(edit));
  if (file.empty()) return;
  // The state keeps the full path, but the edit shows only the file name. Reopening the dialog
  // refills the edit with the full stored path.
  fileName = file.string();
  s.controls.setText(edit, file.filename().string());
}

void chooseProgram(Session& s) {
  const auto file = chooseFile(s, "Load a Program Selection", "Programs|*.EXE", {});
  if (file.empty()) return;
  s.controls.setText(pref::LoadedProgramEdit, file.filename().string());
  s.state.LoadedProgramPath = file.string();
}

void chooseFont(Session& s) {
  if (const auto font = s.host.fontDialog(s.state.AnnotationFont)) s.state.AnnotationFont = *font;
  // The edit is refreshed even when the font dialog is cancelled, so it shows the font that is
  // kept.
  s.controls.setText(pref::FontEdit, s.state.AnnotationFont.name);
}

void chooseSwatchColour(Session& s, Colour& colour, void (*paint)(Session&)) {
  const auto chosen = s.host.colourDialog(colour);
  if (!chosen) return;
  // Only the low 24 bits of the chosen colour are kept, and the swatch is repainted afterwards to
  // show it.
  colour = *chosen & 0xFFFFFFu;
  paint(s);
}

void saveAndClose(Session& s) {
  const int choice = s.controls.index(pref::DoneNotificationRG);
  // An index outside 0..2, such as -1 when no button is selected, leaves DoneNotification as it
  // was.
  if (choice >= 0 && choice <= 2) s.state.DoneNotification = choice;
  SaveSettings(s);
  s.host.hideWindow(kWindow);
}

PageDef preferencesPage() {
  using namespace builders;
  return {kWindow,
          "PreferenceForm",
          "Preferences",
          "",
          kPreferencesHelp,
          {edit(pref::FontEdit, "Font", ""),
           edit(pref::Load16Edit, "Load 16 Colors", "COLOR16FILE.1CP"),
           edit(pref::Load256Edit, "Load 256 Colors", "COLORFILE.2CP"),
           edit(pref::Load256TooEdit, "Load 256 Too", "COLORFILE.2CP"),
           radio(pref::DoneNotificationRG, "Processing Done Notification",
                 {"None", "Alarm", "Voices"}, 0),
           check(pref::FractalExpanderCheck, ControlKind::CheckBox, "Fractal Expander Mouse Box",
                 "Normal or Expander Box"),
           edit(pref::LoadedProgramEdit, "Loaded Program", "ProName.exe"),
           check(pref::AutoSaveCheck, ControlKind::CheckBox, "AutoSave (use) Preferences")}};
}

// Handlers default to the Preferences window; main-window commands pass "TMainForm" explicitly.
void add(Registry& r, const char* name, const char* caption, std::function<void(Session&)> run,
         const char* window = kWindow, const char* hint = "") {
  r.addHandler(
      {.name = name, .caption = caption, .window = window, .run = std::move(run), .hint = hint});
}

void registerDialogButtons(Registry& r) {
  add(r, "PrefFontClick", "Font...", chooseFont, kWindow, "Select Font");
  add(r, "PrefMineClick", "Mine",
      [](Session& s) { chooseSwatchColour(s, s.state.MineColor, PaintMineSwatch); });
  add(r, "PrefBombClick", "Bomb",
      [](Session& s) { chooseSwatchColour(s, s.state.BombColor, PaintBombSwatch); });
  add(r, "PrefLoad16Click", "Open...", [](Session& s) {
    choosePaletteFile(s, "16 Colors File Selection", kPaletteFilter16, pref::Load16Edit,
                      s.state.Color16FileName);
  });
  add(r, "PrefLoad256Click", "Open...", [](Session& s) {
    choosePaletteFile(s, "256 Colors File Selection", kPaletteFilter256, pref::Load256Edit,
                      s.state.Color256FileName);
  });
  add(r, "PrefLoad256TooClick", "Open...", [](Session& s) {
    choosePaletteFile(s, "256 Too Colors File Selection", kPaletteFilter256, pref::Load256TooEdit,
                      s.state.Color256TooFileName);
  });
  add(r, "PrefLoadProgramClick", "Open...", chooseProgram);
  add(r, "PrefSaveClick", "&Save", saveAndClose);
  // Cancel hides the dialog without saving; choices already written by the pickers remain in the
  // state.
  add(r, "PrefCancelClick", "&Cancel", [](Session& s) { s.host.hideWindow(kWindow); });
  add(r, "PrefHelpClick", "Help", [](Session& s) { s.host.showHelp(kPreferencesHelp); });
}

}  // namespace

void fillPreferenceControls(Session& s) {
  const ProgramState& st = s.state;
  s.controls.setText(pref::FontEdit, st.AnnotationFont.name);
  s.controls.setText(pref::Load16Edit, st.Color16FileName);
  s.controls.setText(pref::Load256Edit, st.Color256FileName);
  s.controls.setText(pref::Load256TooEdit, st.Color256TooFileName);
  const bool known = st.DoneNotification >= 0 && st.DoneNotification <= 2;
  // A stored value outside 0..2 shows as no selection (-1).
  s.controls.setIndex(pref::DoneNotificationRG, known ? st.DoneNotification : -1);
  s.controls.setText(pref::LoadedProgramEdit, st.LoadedProgramPath);
  s.controls.setChecked(pref::AutoSaveCheck, st.AutoSavePreferences != 0);
}

void registerPreferences(Registry& r) {
  r.addPage(preferencesPage());
  registerDialogButtons(r);
  add(
      r, "PreferencesClick", "P&references...",
      [](Session& s) {
        // The controls are refilled on every opening, so the dialog always starts from the current
        // state.
        fillPreferenceControls(s);
        s.host.showWindow(kWindow);
      },
      "TMainForm");
  // The alarm and voices toggles belong to the main window's Options menu and tool bar, not to
  // this dialog.
  add(r, "ProcessingDoneAlarmClick", "&Processing Done Alarm", toggleDoneAlarm, "TMainForm");
  add(r, "ProcessingDoneVoicesClick", "Processing Done &Voices", toggleDoneVoices, "TMainForm");
}

}  // namespace vorlane
