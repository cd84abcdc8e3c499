/*
 * Checks the exact bytes SaveSettings writes: a 1608-byte record of little-endian four-byte
 * integers and length-prefixed names at fixed offsets. Each test starts a program in a fresh
 * folder through the SettingsRuns fixture, sets state or controls, saves, and reads the file back
 * with fileBytes. The tests cover the full layout, the cutting of overlong names, and the first
 * four bytes being saved as zero even when the file read held other bytes.
 */
#include "mainwindow/Settings.h"

#include "mainwindow/Preferences.h"
#include "mainwindow/SettingsTestSupport.h"

namespace vorlane {
namespace {

using testing::fileBytes;
using testing::SettingsRuns;

// Puts raw bytes into the expected image of the file.
void place(std::string& image, std::size_t offset, const std::string& bytes) {
  // Replaces exactly bytes.size() characters, so the expected image keeps its length of 1608;
  // offset plus size must stay inside it.
  image.replace(offset, bytes.size(), bytes);
}

// One count byte, then the text, so "A.1CP" becomes "\x05A.1CP"; the char cast would wrap a text
// longer than 255.
std::string shortString(const std::string& text) {
  return std::string(1, static_cast<char>(text.size())) + text;
}

using SettingsLayout = SettingsRuns;

TEST_F(SettingsLayout, SavedRecordHasTheFieldsAtTheirOffsets) {
  auto program = start();
  Session& s = program->s;
  ProgramState& st = s.state;
  st.DoneNotification = 2;
  st.ImageWidth = 1024;
  st.ImageHeight = 768;
  st.BackgroundColor = 0x123456;
  st.BombColor = 0xABCDEF;
  st.MineColor = 0x0000FF;
  st.V1Color = 0x010203;
  st.V2Color = 0x040506;
  st.V3Color = 0x070809;
  st.V4Color = 0x0A0B0C;
  st.ColorSet16 = 4;
  st.ColorSet256 = 10;
  st.Color16FileName = "A.1CP";
  st.Color256FileName = "BB.2CP";
  st.Color256TooFileName = "CCC.2CP";
  s.controls.setText(pref::LoadedProgramEdit, "Prog.exe");
  s.controls.setChecked(pref::AutoSaveCheck, true);
  SaveSettings(s);

  // Everything not placed below must be zero, so gaps such as 28..39 and 56..59 are checked too.
  std::string expected(1608, '\0');
  place(expected, 4, std::string("\x02\x00\x00\x00", 4));
  // 1024 is 0x400, stored low byte first as 00 04 00 00.
  place(expected, 8, std::string("\x00\x04\x00\x00", 4));
  place(expected, 12, std::string("\x00\x03\x00\x00", 4));
  // 0x123456 stored low byte first gives 56 34 12 00.
  place(expected, 16, std::string("\x56\x34\x12\x00", 4));
  place(expected, 20, std::string("\xEF\xCD\xAB\x00", 4));
  place(expected, 24, std::string("\xFF\x00\x00\x00", 4));
  // The four V colours lie back to back from 40 to 55.
  place(expected, 40,
        std::string("\x03\x02\x01\x00\x06\x05\x04\x00\x09\x08\x07\x00\x0C\x0B\x0A\x00", 16));
  place(expected, 60, std::string("\x04\x00\x00\x00\x0A\x00\x00\x00", 8));
  // Name fields start 256 bytes apart (68, 324, 580, 836, 1092, 1348): a count byte and up to 255
  // characters.
  place(expected, 68, shortString("A.1CP"));
  place(expected, 324, shortString("BB.2CP"));
  place(expected, 580, shortString("CCC.2CP"));
  place(expected, 836, shortString("Vorlane settings"));
  // ProgramRun stores the folder as folder / "", which adds the trailing separator.
  place(expected, 1092, shortString(folder.path().string() + "/"));
  place(expected, 1348, shortString("Prog.exe"));
  // The AutoSave check is one byte; 1605..1607 stay zero.
  expected[1604] = '\x01';
  const std::string written = fileBytes(settingsFile());
  // Stops before the loop so a short file cannot be indexed past its end.
  ASSERT_EQ(written.size(), 1608u);
  // Bytes are compared as 0..255 so those above 0x7F print readably, with the offset naming the
  // first wrong field.
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(written[i])),
              static_cast<int>(static_cast<unsigned char>(expected[i])))
        << "offset " << i;
}

TEST_F(SettingsLayout, NamesLongerThanTheirFieldAreCutTo255) {
  auto program = start();
  const std::string longName(300, 'x');
  program->s.state.Color256FileName = longName;
  SaveSettings(program->s);
  const std::string written = fileBytes(settingsFile());
  // The count byte saturates at 255 rather than wrapping the 300.
  EXPECT_EQ(static_cast<unsigned char>(written[324]), 255);
  EXPECT_EQ(written.substr(325, 255), std::string(255, 'x'));
  EXPECT_EQ(written[580], '\x0D');  // the next field starts untouched: "COLORFILE.2CP"
  // Only the written copy is cut; the state keeps all 300 characters.
  EXPECT_EQ(program->s.state.Color256FileName, longName);
}

TEST_F(SettingsLayout, FontSlotIsWrittenAsZeroWhateverWasRead) {
  {
    // The block ends the first run before its file is edited, so the second start reads the edited
    // bytes.
    auto program = start();
    program->s.controls.setChecked(pref::AutoSaveCheck, true);
    SaveSettings(program->s);
  }
  std::string bytes = fileBytes(settingsFile());
  // Four non-zero bytes in the slot the save is expected to clear.
  bytes.replace(0, 4, "\xEF\xBE\xAD\xDE");
  testing::writeFileBytes(settingsFile(), bytes);
  auto program = start();
  SaveSettings(program->s);
  EXPECT_EQ(fileBytes(settingsFile()).substr(0, 4), std::string(4, '\0'));
}

}  // namespace
}  // namespace vorlane
