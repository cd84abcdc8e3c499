/*
 * Feeds damaged or unusual settings files to a program start and checks that it falls back to
 * defaults with one error report, keeps what still reads well, and never blocks on special files.
 * MalformedSettings builds a good record by saving from a short-lived ProgramRun; each test then
 * changes bytes with putInt or replace, writes them back, and starts a new ProgramRun, whose
 * MainFormCreate reads the file. Reports are counted by their kProgramCaption caption, so other
 * messages are not counted. Reserved gaps are also checked to survive a read followed by a save
 * unchanged.
 */
#include "mainwindow/Settings.h"

#include <sys/stat.h>

#include <array>
#include <functional>

#include "colours/ColourTables.h"
#include "colours/PaletteFiles.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/SettingsRecord.h"
#include "mainwindow/SettingsTestSupport.h"

namespace vorlane {
namespace {

using testing::fileBytes;
using testing::ProgramRun;
using testing::SettingsRuns;
using testing::writeFileBytes;

// Writes low byte first; 0xFFFFFFFB becomes FB FF FF FF, which reads as -5 when taken as a signed
// 32-bit value. offset + 3 must lie inside bytes.
void putInt(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

class MalformedSettings : public SettingsRuns {
 protected:
  // A sound record with AutoSave on, as the program writes it.
  std::string goodRecord() {
    {
      // The scope ends the run before its file is read back.
      ProgramRun program(folder.path());
      program.s.controls.setChecked(pref::AutoSaveCheck, true);
      SaveSettings(program.s);
    }
    return fileBytes(settingsFile());
  }

  // Counts the general error reports of a run.
  static int reports(const ProgramRun& program) {
    int n = 0;
    for (const auto& m : program.host.messages) n += m.caption == kProgramCaption ? 1 : 0;
    return n;
  }
};

TEST_F(MalformedSettings, RecordsOfTheWrongLengthGiveOneReportAndDefaults) {
  const std::string good = goodRecord();
  std::string wrongBackground = good;
  // A non-default background, so any part of a rejected record that was applied would show.
  putInt(wrongBackground, 16, 0x0000FF);
  // Lengths 0, 1000, 1607, 1609 and 6608; only the exact 1608 may be accepted.
  const std::string lengths[] = {"", wrongBackground.substr(0, 1000),
                                 wrongBackground.substr(0, 1607), wrongBackground + "x",
                                 wrongBackground + std::string(5000, '\x01')};
  for (const std::string& bytes : lengths) {
    writeFileBytes(settingsFile(), bytes);
    ProgramRun program(folder.path());
    EXPECT_EQ(reports(program), 1) << bytes.size();
    // The report must be the only message of the run.
    EXPECT_EQ(program.host.messages.size(), 1u) << bytes.size();
    EXPECT_EQ(program.s.state.BackgroundColor, 0xFF0000u) << bytes.size();
    EXPECT_TRUE(program.checked("BgBlue")) << bytes.size();
    // The kept buffer equals a default record, so nothing from the bad file reaches a later save.
    EXPECT_EQ(settingsBuffer(program.s), SettingsRecord{}) << bytes.size();
  }
}

TEST_F(MalformedSettings, UnusableFieldsKeepTheirDefaultsWithOneReport) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> spoil;
    std::function<bool(const ProgramState&)> sound;
  };
  // Each case spoils one field of the good record; the run must report once, keep that field's
  // default, and still apply the rest.
  const Case cases[] = {
      {"zero width", [](std::string& b) { putInt(b, 8, 0); },
       [](const ProgramState& st) { return st.ImageWidth == 640 && st.ImageHeight == 480; }},
      {"negative height", [](std::string& b) { putInt(b, 12, 0xFFFFFFFB); },
       [](const ProgramState& st) { return st.ImageWidth == 640 && st.ImageHeight == 480; }},
      {"huge width", [](std::string& b) { putInt(b, 8, 32768); },
       [](const ProgramState& st) { return st.ImageWidth == 640; }},
      {"more pixels than the largest size",
       [](std::string& b) {
         // 16384 × 16384 gives 268,435,456 pixels.
         putInt(b, 8, 16384);
         putInt(b, 12, 16384);
       },
       [](const ProgramState& st) { return st.ImageWidth == 640 && st.ImageHeight == 480; }},
      {"enormous picture",
       [](std::string& b) {
         // The product of the two sides, about 4.6 × 10^18, does not fit in 32 bits.
         putInt(b, 8, 0x7FFFFFFF);
         putInt(b, 12, 0x7FFFFFFF);
       },
       [](const ProgramState& st) { return st.ImageWidth == 640; }},
      {"16-colour set 9", [](std::string& b) { putInt(b, 60, 9); },
       [](const ProgramState& st) { return st.ColorSet16 == 3; }},
      {"256-colour set 0", [](std::string& b) { putInt(b, 64, 0); },
       [](const ProgramState& st) { return st.ColorSet256 == 2; }},
      {"colour with a top byte", [](std::string& b) { putInt(b, 16, 0xFF0000FF); },
       [](const ProgramState& st) { return st.BackgroundColor == 0xFF0000; }},
      {"done signal 7", [](std::string& b) { putInt(b, 4, 7); },
       [](const ProgramState& st) { return st.DoneNotification == 0 && st.DoneSignalOn == 0; }},
      {"control character in a name", [](std::string& b) { b[69] = '\x01'; },
       [](const ProgramState& st) { return st.Color16FileName == "COLOR16FILE.1CP"; }},
      {"missing program folder",
       [](std::string& b) { b.replace(1092, 9, std::string("\x08/nowhere", 9)); },
       [](const ProgramState& st) {
         // 9 bytes: the count 8 followed by the eight characters of "/nowhere".
         return !st.ProgramFolder.empty() && st.ProgramFolder != "/nowhere";
       }},
  };
  const std::string good = goodRecord();
  for (const Case& c : cases) {
    std::string bytes = good;
    c.spoil(bytes);
    writeFileBytes(settingsFile(), bytes);
    ProgramRun program(folder.path());
    EXPECT_EQ(reports(program), 1) << c.what;
    EXPECT_TRUE(c.sound(program.s.state)) << c.what;
    // AutoSave read as 1 shows the other fields still applied.
    EXPECT_EQ(program.s.state.AutoSavePreferences, 1) << c.what;  // the rest still applies
  }
}

TEST_F(MalformedSettings, ReservedBytesAndNoticeAreNeitherReadNorLost) {
  std::string bytes = goodRecord();
  // Fills the reserved spans 28..39, 56..59, 870..1091 and 1605..1607; 870 is 836 plus a count
  // byte and the notice's 33 characters.
  for (auto [offset, size] : {std::pair{28, 12}, {56, 4}, {870, 222}, {1605, 3}})
    bytes.replace(static_cast<std::size_t>(offset), static_cast<std::size_t>(size),
                  std::string(static_cast<std::size_t>(size), '\xEE'));
  bytes[836] = '\xC8';  // a notice length far above its capacity of 33
  // A non-default background shows the record was accepted despite the odd bytes.
  putInt(bytes, 16, 0x0000FF);
  writeFileBytes(settingsFile(), bytes);
  ProgramRun program(folder.path());
  // Neither the reserved bytes nor the bad notice length may cause a report.
  EXPECT_TRUE(program.host.messages.empty());
  EXPECT_EQ(program.s.state.BackgroundColor, 0x0000FFu);
  SaveSettings(program.s);
  const std::string saved = fileBytes(settingsFile());
  EXPECT_EQ(saved.substr(28, 12), std::string(12, '\xEE'));
  EXPECT_EQ(saved.substr(870, 222), std::string(222, '\xEE'));
  EXPECT_EQ(saved.substr(1605, 3), std::string(3, '\xEE'));
  // The notice is rewritten with its fixed text and count 16, whatever length was read.
  EXPECT_EQ(saved.substr(836, 17), "\x10Vorlane settings");
}

TEST_F(MalformedSettings, ASettingsFileThatIsAFolderIsReported) {
  // A folder occupies the settings file's path.
  std::filesystem::create_directory(settingsFile());
  ProgramRun program(folder.path());
  EXPECT_EQ(reports(program), 1);
  EXPECT_EQ(program.s.state.ImageWidth, 640);
  SaveSettings(program.s);
  // The save reports too, making two, and leaves the folder in place.
  EXPECT_EQ(reports(program), 2);
  EXPECT_TRUE(std::filesystem::is_directory(settingsFile()));
}

// A FIFO, a device or a folder where a settings or palette file is expected is refused at
// once: no start waits for a writer that never comes.
TEST_F(MalformedSettings, SpecialFilesAreRefusedAtOnce) {
  // Opening a FIFO for reading waits for a writer, so this start would hang if the file's kind
  // were not checked first.
  ASSERT_EQ(::mkfifo(settingsFile().c_str(), 0600), 0);
  {
    ProgramRun program(folder.path());
    EXPECT_EQ(reports(program), 1);
    EXPECT_EQ(program.s.state.BackgroundColor, 0xFF0000u);
  }
  ASSERT_EQ(::mkfifo((folder.path() / "fifo.pal").c_str(), 0600), 0);
  // A FIFO, a character device and the current folder, each refused with one message.
  for (const char* palette : {"fifo.pal", "/dev/zero", "."}) {
    testing::TestHost host;
    std::array<Colour, 16> entries{};
    EXPECT_FALSE(readPaletteFile(host, palette, entries)) << palette;
    EXPECT_EQ(host.messages.size(), 1u) << palette;
  }
}

TEST_F(MalformedSettings, StoredSettingsBringTheDefaultPickerTable) {
  writeFileBytes(settingsFile(), goodRecord());
  ProgramRun program(folder.path());
  // The picker table is not taken from the record, so a stored file still brings the default one.
  EXPECT_EQ(program.s.state.PickedColors256, defaultPickerTable());
}

}  // namespace
}  // namespace vorlane
