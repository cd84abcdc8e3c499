/*
 * Tests the Preferences dialog and the done-signal menu items by running handlers on a program
 * started by SettingsRuns. Showing the dialog copies the state into its controls. The palette,
 * program and font buttons take a file or font from the host's queued answers into the state and
 * show a name in the edits. Save reads the dialog's choices back into the state, writes the
 * settings file and hides the form, while Cancel only hides it. Saved settings are checked through
 * a later start() in the same folder, which reads the file and repaints the two colour swatches.
 */
#include "mainwindow/Preferences.h"

#include "core/BmpFile.h"
#include "core/MainMenuNames.h"
#include "mainwindow/Settings.h"
#include "mainwindow/SettingsDoneSignal.h"
#include "mainwindow/SettingsSwatches.h"
#include "mainwindow/SettingsTestSupport.h"

namespace vorlane {
namespace {

using testing::fileBytes;
using testing::SettingsRuns;

using Preferences = SettingsRuns;

TEST_F(Preferences, ShowingFillsTheDialogFromTheState) {
  auto program = start();
  ProgramState& st = program->s.state;
  // Each field set here must come back in its own control.
  st.AnnotationFont.name = "DejaVu Sans Mono";
  st.Color256TooFileName = "/p/TOO.2CP";
  st.DoneNotification = 2;
  st.LoadedProgramPath = "/usr/bin/gimp";
  st.AutoSavePreferences = 1;
  program->run("PreferencesClick");
  const Controls& c = program->s.controls;
  EXPECT_EQ(c.text(pref::FontEdit), "DejaVu Sans Mono");
  // Color16FileName is left alone, so its edit shows the default name; a full path set in the
  // state is shown as it stands.
  EXPECT_EQ(c.text(pref::Load16Edit), "COLOR16FILE.1CP");
  EXPECT_EQ(c.text(pref::Load256TooEdit), "/p/TOO.2CP");
  EXPECT_EQ(c.index(pref::DoneNotificationRG), 2);
  EXPECT_EQ(c.text(pref::LoadedProgramEdit), "/usr/bin/gimp");
  EXPECT_TRUE(c.checked(pref::AutoSaveCheck));
  EXPECT_EQ(program->host.shown, std::vector<std::string>{"TPreferenceForm"});
}

TEST_F(Preferences, PaletteButtonsKeepTheFileAndShowItsName) {
  struct Case {
    const char* handler;
    const char* title;
    const char* filter;
    const char* edit;
    // Points to the ProgramState field the button writes, so one loop checks all three buttons.
    std::string ProgramState::*fileName;
  };
  const Case cases[] = {
      {"PrefLoad16Click", "16 Colors File Selection", "COLOR16FILE.1CP|*.1CP", pref::Load16Edit,
       &ProgramState::Color16FileName},
      {"PrefLoad256Click", "256 Colors File Selection", "COLOR256FILE.2CP|*.2CP", pref::Load256Edit,
       &ProgramState::Color256FileName},
      {"PrefLoad256TooClick", "256 Too Colors File Selection", "COLOR256FILE.2CP|*.2CP",
       pref::Load256TooEdit, &ProgramState::Color256TooFileName},
  };
  auto program = start();
  for (const Case& c : cases) {
    // Each button gets one answer, so the second run of the handler finds none queued.
    program->host.dialogAnswers.push_back({"/pal/MY.XCP"});
    program->run(c.handler);
    const FileDialogRequest& shown = program->host.dialogsShown.back();
    EXPECT_EQ(shown.title, c.title);
    EXPECT_EQ(shown.filter, c.filter);
    EXPECT_EQ(program->s.state.*c.fileName, "/pal/MY.XCP") << c.handler;
    // The state keeps the full path, while the edit shows only the file name.
    EXPECT_EQ(program->s.controls.text(c.edit), "MY.XCP") << c.handler;
    program->run(c.handler);  // cancelled: nothing changes
    EXPECT_EQ(program->s.state.*c.fileName, "/pal/MY.XCP") << c.handler;
  }
  // The first dialog offers the default file; the second, cancelled one of the same button opens
  // on the name chosen before.
  EXPECT_EQ(program->host.dialogsShown[0].fileName, "COLOR16FILE.1CP");
  EXPECT_EQ(program->host.dialogsShown[1].fileName, "MY.XCP");
}

TEST_F(Preferences, ProgramKeepsItsFolderForTheRunButTheFileOnlyItsName) {
  auto program = start();
  program->host.dialogAnswers.push_back({"/opt/tools/VIEW.EXE"});
  program->run("PrefLoadProgramClick");
  EXPECT_EQ(program->host.dialogsShown[0].title, "Load a Program Selection");
  EXPECT_EQ(program->host.dialogsShown[0].filter, "Programs|*.EXE");
  EXPECT_EQ(program->s.state.LoadedProgramPath, "/opt/tools/VIEW.EXE");
  program->run("PrefSaveClick");
  // The saved record holds the name without its folder, as a length byte of 8 followed by the
  // eight characters.
  EXPECT_EQ(fileBytes(settingsFile()).substr(1348, 9), "\x08VIEW.EXE");
}

TEST_F(Preferences, SaveTakesTheDoneSignalWritesAndCloses) {
  auto program = start();
  program->s.controls.setIndex(pref::DoneNotificationRG, 1);
  program->s.controls.setChecked(pref::AutoSaveCheck, true);
  program->run("PrefSaveClick");
  // Save takes the radio group's index into DoneNotification.
  EXPECT_EQ(program->s.state.DoneNotification, 1);
  EXPECT_EQ(program->host.hidden, std::vector<std::string>{"TPreferenceForm"});
  const std::string saved = fileBytes(settingsFile());
  EXPECT_EQ(saved[4], '\x01');
  EXPECT_EQ(saved[1604], '\x01');
  // A second start in the same folder reads the file, checks the alarm item and turns the signal
  // on for index 1.
  auto next = start();
  EXPECT_TRUE(next->checked(menu::ProcessingDoneAlarm));
  EXPECT_EQ(next->s.state.DoneSignalOn, 1);
}

TEST_F(Preferences, CancelClosesWithoutSavingAndHelpOpensItsTopic) {
  auto program = start();
  program->run("PrefCancelClick");
  program->run("PrefHelpClick");
  // Cancel writes no settings file; Help shows topic 500 and does not hide the form a second time.
  EXPECT_FALSE(std::filesystem::exists(settingsFile()));
  EXPECT_EQ(program->host.hidden, std::vector<std::string>{"TPreferenceForm"});
  EXPECT_EQ(program->host.helpTopics, std::vector<int>{500});
}

TEST_F(Preferences, FontButtonTakesTheChosenFontAndShowsItsName) {
  auto program = start();
  Font chosen;
  chosen.name = "Liberation Serif";
  chosen.size = 14;
  program->host.fontAnswer = chosen;
  program->run("PrefFontClick");
  EXPECT_EQ(program->s.state.AnnotationFont, chosen);
  EXPECT_EQ(program->s.controls.text(pref::FontEdit), "Liberation Serif");
  // With no font answer the dialog counts as cancelled, and the font stays as it was.
  program->host.fontAnswer.reset();
  program->run("PrefFontClick");
  EXPECT_EQ(program->s.state.AnnotationFont, chosen);
}

TEST_F(Preferences, MineSwatchIsRepaintedAndSaved) {
  auto program = start();
  program->host.colourAnswers.push_back(composeColour(1, 2, 3));
  program->run("PrefMineClick");
  EXPECT_EQ(program->s.state.MineColor, composeColour(1, 2, 3));
  // The swatch is painted in the colour inside, but its corner pixel (0, 0) is not, so the swatch
  // keeps an edge of another colour.
  const Raster& swatch = menuSwatches(program->s).mine;
  EXPECT_EQ(swatch.at(1, 1), composeColour(1, 2, 3));
  EXPECT_EQ(swatch.at(kSwatchSize - 1, kSwatchSize - 1), composeColour(1, 2, 3));
  EXPECT_NE(swatch.at(0, 0), composeColour(1, 2, 3));
  Raster saved;
  // The repainted swatch is also written to MINE.BMP with the same pixels.
  ASSERT_TRUE(readBmp("MINE.BMP", saved).ok);
  EXPECT_TRUE(samePixels(saved, swatch));
  program->run("PrefBombClick");  // cancelled
  // With no colour answer queued, Bomb keeps its default 0xFFFF00 and no BOMB.BMP is written.
  EXPECT_EQ(program->s.state.BombColor, 0xFFFF00u);
  EXPECT_FALSE(std::filesystem::exists("BOMB.BMP"));
}

TEST_F(Preferences, StoredSettingsRepaintBothSwatchesFromTheirColours) {
  {
    auto program = start();
    program->s.state.BombColor = 0x00AA00;
    program->s.controls.setChecked(pref::AutoSaveCheck, true);
    SaveSettings(program->s);
  }
  auto program = start();
  // The start repaints the bomb swatch from the stored colour and writes both swatch bitmaps.
  EXPECT_EQ(menuSwatches(program->s).bomb.at(5, 5), 0x00AA00u);
  Raster bomb;
  ASSERT_TRUE(readBmp("BOMB.BMP", bomb).ok);
  EXPECT_EQ(bomb.at(5, 5), 0x00AA00u);
  EXPECT_TRUE(std::filesystem::exists("MINE.BMP"));
}

TEST_F(Preferences, DoneSignalItemsExcludeEachOther) {
  struct Step {
    const char* handler;
    bool alarm, voices;
    int notification;
  };
  // The two items act like radio items that can both be off. Clicking the checked one clears it
  // (notification 0); clicking the other moves the check (1 for the alarm, 2 for the voices).
  const Step steps[] = {{"ProcessingDoneAlarmClick", true, false, 1},
                        {"ProcessingDoneVoicesClick", false, true, 2},
                        {"ProcessingDoneVoicesClick", false, false, 0},
                        {"ProcessingDoneVoicesClick", false, true, 2},
                        {"ProcessingDoneAlarmClick", true, false, 1},
                        {"ProcessingDoneAlarmClick", false, false, 0}};
  auto program = start();
  for (const Step& step : steps) {
    program->run(step.handler);
    EXPECT_EQ(program->checked(menu::ProcessingDoneAlarm), step.alarm);
    EXPECT_EQ(program->checked(menu::ProcessingDoneVoices), step.voices);
    EXPECT_EQ(program->s.state.DoneNotification, step.notification);
    // The signal is on exactly when some notification is chosen.
    EXPECT_EQ(program->s.state.DoneSignalOn, step.notification != 0 ? 1 : 0);
  }
  // The alarm is checked first, so the check that survives the unknown value below can be seen.
  program->run("ProcessingDoneAlarmClick");
  program->s.state.DoneNotification = 5;
  ApplyDoneNotification(program->s);  // an unknown value leaves the checks alone
  EXPECT_TRUE(program->checked(menu::ProcessingDoneAlarm));
  EXPECT_EQ(program->s.state.DoneSignalOn, 1);
}

TEST_F(Preferences, LoadedProgramBecomesTheToolsItemCaption) {
  {
    auto program = start();
    // Only the edit is set, not LoadedProgramPath, so the save takes the path from the dialog's
    // edit.
    program->s.controls.setText(pref::LoadedProgramEdit, "viewer.exe");
    program->s.controls.setChecked(pref::AutoSaveCheck, true);
    SaveSettings(program->s);
  }
  auto program = start();
  EXPECT_EQ(program->s.state.LoadedProgramPath, "viewer.exe");
  // The next start puts the path both in the state and on the LoadedProgram item.
  EXPECT_EQ(program->s.controls.text("LoadedProgram"), "viewer.exe");
}

}  // namespace
}  // namespace vorlane
