/*
 * Tests how the settings file FRACTALS.KVZ and the annotation font file FRACTALS.FNT are written
 * and read back across program runs in one test folder. Ending a run through File > Exit saves,
 * and the next start takes the saved settings only when the record has AutoSave on.
 * writeEditedRecord saves a record and then patches its bytes, so the loader meets sizes and
 * choices the menus cannot make. Further tests cover a command-line start, LoadSettings without a
 * file, folders that cannot be written and the font file's strict line format.
 */
#include "mainwindow/Settings.h"

#include "colours/ColourTables.h"
#include "core/MainMenuNames.h"
#include "core/RenderFrame.h"
#include "mainwindow/ImageSizes.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/SettingsFont.h"
#include "mainwindow/SettingsRecord.h"
#include "mainwindow/SettingsTestSupport.h"
#include "program/ProgramRegistry.h"

namespace vorlane {
namespace {

using testing::fileBytes;
using testing::SettingsRuns;
using testing::writeFileBytes;

// Counts the checked size items: after a load a standard size should check exactly one, and a
// non-standard size none.
int checkedSizes(const Session& s) {
  int n = 0;
  for (const ImageSize& size : kImageSizes) n += s.controls.checked(size.itemName) ? 1 : 0;
  return n;
}

// A saved record with AutoSave on, then `edit` applied to its bytes.
template <typename Edit>
void writeEditedRecord(const std::filesystem::path& folder, Edit edit) {
  {
    testing::ProgramRun program(folder);
    program.s.controls.setChecked(pref::AutoSaveCheck, true);
    SaveSettings(program.s);
  }
  std::string bytes = fileBytes(folder / "FRACTALS.KVZ");
  edit(bytes);
  writeFileBytes(folder / "FRACTALS.KVZ", bytes);
}

void putInt(std::string& bytes, std::size_t offset, std::uint32_t value) {
  // Writes the value low byte first, so 1000 becomes E8 03 00 00.
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

TEST_F(SettingsRuns, FirstStartWithoutAFileIsSilentDefaults) {
  auto program = start();
  const ProgramState& st = program->s.state;
  EXPECT_TRUE(program->host.messages.empty());
  EXPECT_EQ(st.ImageWidth, 640);
  EXPECT_EQ(st.BackgroundColor, 0xFF0000u);
  EXPECT_EQ(st.Colors16, landforms16Table());
  EXPECT_EQ(st.Colors256.entry(0), composeColour(0, 255, 255));
  EXPECT_EQ(st.PickedColors256, defaultPickerTable());
  EXPECT_TRUE(program->checked("BgBlue"));
  EXPECT_TRUE(program->checked("Size640x480"));
  // With no file the settings buffer stays a default record, and no swatch bitmap is written.
  EXPECT_EQ(settingsBuffer(program->s), SettingsRecord{});
  EXPECT_FALSE(std::filesystem::exists("MINE.BMP"));
}

TEST_F(SettingsRuns, FirstSaveSaysItWillMakeTheFileWithItsFullPath) {
  auto program = start();
  SaveSettings(program->s);
  ASSERT_EQ(program->host.messages.size(), 1u);
  // The message gives the full path of the file it will make.
  EXPECT_EQ(program->host.messages[0].text,
            settingsFile().string() + "\r\nDoes NOT Exist:... Will Make it");
  // The record is 1608 bytes; the second save finds the file and says nothing.
  EXPECT_EQ(std::filesystem::file_size(settingsFile()), 1608u);
  SaveSettings(program->s);
  EXPECT_EQ(program->host.messages.size(), 1u);
}

TEST_F(SettingsRuns, AutoSaveOffGivesDefaultsAndKeepsTheFile) {
  {
    auto program = start();
    program->run("BgRedClick");
    program->run("Size800x600Click");
    // Exit writes the file even with AutoSave off.
    program->run("FileExitClick");
  }
  const std::string saved = fileBytes(settingsFile());
  auto program = start();
  EXPECT_EQ(program->s.state.BackgroundColor, 0xFF0000u);
  EXPECT_EQ(program->s.state.ImageWidth, 640);
  EXPECT_TRUE(program->checked("BgBlue"));
  EXPECT_TRUE(program->host.messages.empty());
  // The start takes nothing from the file, leaves its bytes as they were and keeps the defaults.
  EXPECT_EQ(fileBytes(settingsFile()), saved);
  EXPECT_EQ(static_cast<unsigned char>(saved[16]), 0xFF);  // Red 0x0000FF was stored
}

TEST_F(SettingsRuns, AutoSaveOnBringsBackTheSettings) {
  {
    auto program = start();
    program->run("BgRedClick");
    program->run("Size800x600Click");
    program->run("BlueMeanie256Click");
    program->run("Win16Click");
    // A field set directly rather than through a menu, to show that the record carries it too.
    program->s.state.V3Color = 0x0A0B0C;
    program->s.controls.setChecked(pref::AutoSaveCheck, true);
    program->run("FileExitClick");
  }
  auto program = start();
  const ProgramState& st = program->s.state;
  EXPECT_EQ(st.BackgroundColor, colours::Red);
  EXPECT_TRUE(program->checked("BgRed"));
  EXPECT_FALSE(program->checked("BgBlue"));
  EXPECT_EQ(st.ImageWidth, 800);
  EXPECT_EQ(program->s.ImageSurface.width(), 800);
  EXPECT_TRUE(program->checked("Size800x600"));
  // Exactly one size item is checked after the reload.
  EXPECT_EQ(checkedSizes(program->s), 1);
  EXPECT_EQ(st.Colors256.entry(0), composeColour(0, 0, 255));
  EXPECT_TRUE(program->checked("BlueMeanie256"));
  EXPECT_FALSE(program->checked("AquaMarine256"));
  EXPECT_EQ(st.Colors16, win16Table());
  EXPECT_EQ(st.V3Color, 0x0A0B0Cu);
  EXPECT_EQ(st.AutoSavePreferences, 1);
}

TEST_F(SettingsRuns, VoicesSurviveExitAndPlayWhenAPictureIsDone) {
  {
    auto program = start();
    program->run("ProcessingDoneVoicesClick");
    program->s.controls.setChecked(pref::AutoSaveCheck, true);
    program->run("FileExitClick");
  }
  auto program = start();
  EXPECT_TRUE(program->checked(menu::ProcessingDoneVoices));
  EXPECT_FALSE(program->checked(menu::ProcessingDoneAlarm));
  // Finishing a render plays DONE.WAV from the program folder and does not beep.
  FinishRender(program->s);
  ASSERT_EQ(program->host.soundsPlayed.size(), 1u);
  EXPECT_EQ(program->host.soundsPlayed[0], folder.path() / "DONE.WAV");
  EXPECT_TRUE(program->host.beeps.empty());
}

// The dialog shows the loaded AutoSave choice from the start, so leaving through File > Exit
// without opening it keeps the choice.
TEST_F(SettingsRuns, AutoSaveStaysOnAcrossExitsWithoutTheDialog) {
  writeEditedRecord(folder.path(), [](std::string&) {});
  { start()->run("FileExitClick"); }
  EXPECT_EQ(fileBytes(settingsFile())[1604], '\x01');
}

TEST_F(SettingsRuns, NonStandardWidthIsUsedWithAWarningAndNoSizeChecked) {
  writeEditedRecord(folder.path(), [](std::string& b) {
    // Patched words that the start takes as width 1000 and height 700, a size no menu item has.
    putInt(b, 8, 1000);
    putInt(b, 12, 700);
  });
  auto program = start();
  ASSERT_EQ(program->host.messages.size(), 1u);
  EXPECT_EQ(program->host.messages[0].text, "Image Size not Standard");
  EXPECT_EQ(program->host.messages[0].caption, "Image Size Error");
  EXPECT_EQ(checkedSizes(program->s), 0);
  // The non-standard size is still used for the picture.
  EXPECT_EQ(program->s.ImageSurface.width(), 1000);
  EXPECT_EQ(program->s.ImageSurface.height(), 700);
}

TEST_F(SettingsRuns, MissingLoadedPaletteFilesComplainDuringStart) {
  // Both choices point to colour files that do not exist, and each complains once during start.
  // The 16-colour item stays checked, while neither 256-colour item is.
  writeEditedRecord(folder.path(), [](std::string& b) {
    putInt(b, 60, 5);   // Loaded 16
    putInt(b, 64, 10);  // Loaded Too56
  });
  auto program = start();
  EXPECT_EQ(program->host.messages.size(), 2u);
  EXPECT_TRUE(program->host.saw("Color File does not exist"));
  EXPECT_TRUE(program->checked("Loaded16"));
  EXPECT_FALSE(program->checked("LoadedToo56"));
  EXPECT_FALSE(program->checked("AquaMarine256"));
}

TEST_F(SettingsRuns, LoadSettingsWithoutAFileChangesNothing) {
  auto program = start();
  program->s.state.BackgroundColor = 0x010203;
  // With no file, the load reports once and leaves the state alone.
  LoadSettings(program->s);
  ASSERT_EQ(program->host.messages.size(), 1u);
  EXPECT_EQ(program->host.messages[0].text, "FRACTALS.KVZ Does NOT Exist");
  EXPECT_EQ(program->host.messages[0].caption, "Open Error");
  EXPECT_EQ(program->s.state.BackgroundColor, 0x010203u);
}

TEST_F(SettingsRuns, UnwritableFolderIsReportedAndNothingIsMade) {
  auto program = start();
  // The folder and the buffer's file both point into a folder that does not exist.
  program->s.state.ProgramFolder = folder.path() / "gone" / "";
  program->s.part<SettingsBuffer>().file = folder.path() / "gone" / "FRACTALS.KVZ";
  SaveSettings(program->s);
  // Two messages; the second, under the program's caption, names the file that could not be
  // written.
  ASSERT_EQ(program->host.messages.size(), 2u);
  EXPECT_EQ(program->host.messages[1].caption, kProgramCaption);
  EXPECT_NE(program->host.messages[1].text.find("FRACTALS.KVZ"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "gone"));
  // The font file is not written to the old folder either.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "FRACTALS.FNT"));
}

// A settings file naming another program folder: the settings still go back to the file
// they came from.
TEST_F(SettingsRuns, SettingsAreSavedToTheFileTheyWereReadFrom) {
  auto program = start();
  program->s.state.ProgramFolder = folder.path() / "elsewhere" / "";
  program->s.state.BackgroundColor = 0x010203;
  SaveSettings(program->s);
  EXPECT_TRUE(std::filesystem::exists(settingsFile()));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere" / "FRACTALS.KVZ"));
}

TEST_F(SettingsRuns, CommandLineStartIgnoresTheFile) {
  // The record holds a changed background, yet MainFormCreate with false starts from the default
  // one and says nothing.
  writeEditedRecord(folder.path(), [](std::string& b) { putInt(b, 16, 0x0000FF); });
  testing::TestHost host;
  Session s(host, programRegistry());
  s.state.ProgramFolder = folder.path() / "";
  MainFormCreate(s, false);
  EXPECT_EQ(s.state.BackgroundColor, 0xFF0000u);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SettingsRuns, AnnotationFontComesBackFromItsOwnFile) {
  Font font;
  font.name = "DejaVu Serif";
  font.size = 12;
  font.bold = true;
  font.underline = true;
  {
    auto program = start();
    program->s.state.AnnotationFont = font;
    program->s.controls.setChecked(pref::AutoSaveCheck, true);
    program->run("FileExitClick");
  }
  // The font file is text with one field per CR LF line: the name, the size, then four flags of 0
  // or 1.
  EXPECT_EQ(fileBytes(folder.path() / "FRACTALS.FNT"),
            "DejaVu Serif\r\n12\r\n1\r\n0\r\n1\r\n0\r\n");
  EXPECT_EQ(start()->s.state.AnnotationFont, font);
  // A size of 0 makes the file unusable, so the next start has the default font.
  writeFileBytes(folder.path() / "FRACTALS.FNT", "DejaVu Serif\n0\n1\n0\n1\n0\n");
  EXPECT_EQ(start()->s.state.AnnotationFont, Font{});
}

TEST(SettingsFontFile, OnlySoundFilesGiveAFont) {
  // LF and CR LF endings both decode, with or without a final line end.
  EXPECT_TRUE(decodeFontFile("Serif\n10\n0\n0\n0\n1"));
  EXPECT_TRUE(decodeFontFile("Serif\r\n10\r\n0\r\n0\r\n0\r\n1\r\n"));
  // Rejected: empty text, five or seven lines, an empty name, a size that is no number or is
  // negative, a flag other than 0 or 1, and a tab in the name.
  const char* bad[] = {"",
                       "Serif\n10\n0\n0\n0",
                       "Serif\n10\n0\n0\n0\n1\nextra\n",
                       "\n10\n0\n0\n0\n1\n",
                       "Serif\nten\n0\n0\n0\n1\n",
                       "Serif\n-3\n0\n0\n0\n1\n",
                       "Serif\n10\n2\n0\n0\n1\n",
                       "Se\trif\n10\n0\n0\n0\n1\n"};
  for (const char* text : bad) EXPECT_FALSE(decodeFontFile(text)) << text;
}

}  // namespace
}  // namespace vorlane
