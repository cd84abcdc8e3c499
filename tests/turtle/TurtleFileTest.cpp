/*
 * Tests that the Turtles page is written as a text file of one value per CR LF line and read back
 * into the page. plantPage fills the page through the TurtlePageTest helpers and steps the rule
 * up-down so that rule 3 is shown. Tests then save and load either through the handlers, with a
 * dialog answer queued on the TestHost first, or directly with TurtleSaveDo and TurtleLoadDo. The
 * loads cover a round trip, short files, absurd numbers, unreadable paths, binary bytes and values
 * holding line breaks. What the TestHost recorded in messages tells what was reported.
 */
#include "turtle/TurtleFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "turtle/TurtlePresent.h"
#include "turtle/TurtleTestSupport.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs as they are; the empty braces are the end-of-stream iterator, and
// a file that cannot be opened yields an empty string.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// next line of the test loads them.
void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Adds a temporary folder to the Turtles page fixture; dialog answers point into it.
class TurtleFileTest : public testing::TurtlePageTest {
 protected:
  // A page with rules 1 and 3, rule 3 shown.
  void plantPage() {
    // page shows rule 1 at level item 4, with the angle given in degrees only.
    page("X", "XF", {"F-[[X]+X]+F[+FX]-X", "FF"}, "25", 4);
    set("TXMinEdit", "5");
    set("TZymaxEdit", "400");
    // Each click stores the shown rule before it shows the next one, so two clicks leave rule 3
    // shown; "third" is only in the edit until it is presented or saved.
    run("TurtleUpDownNextClick");
    run("TurtleUpDownNextClick");
    set("TProjEdit", "third");
  }

  testing::TempFolder folder;
};

TEST_F(TurtleFileTest, SavesSixtyTwoLinesAndLoadsThemBack) {
  plantPage();
  // Queued before the handler runs, so the save dialog returns this path.
  host.dialogAnswers.push_back({folder.path() / "plant.vla"});
  run("TFileSaveClick");
  const std::string saved = fileText(folder.path() / "plant.vla");
  // Ten number lines follow axiom and alphabet: level 4, then PI 7, turns 14 and degrees 25, as a
  // 25 degree angle settles them, then X 5, Y 0, Zx 640 and Zy 400.
  std::string expected = "X\r\nXF\r\n4\r\n7\r\n14\r\n25\r\n5\r\n0\r\n640\r\n400\r\n";
  expected += "F-[[X]+X]+F[+FX]-X\r\nFF\r\nthird\r\n";
  // Rules 1 to 3 are on the line above, and this loop adds 49 empty lines for rules 4 to 52,
  // making 12 + 1 + 49 = 62 lines.
  for (int rule = 4; rule <= 52; ++rule) expected += "\r\n";
  EXPECT_EQ(saved, expected);
  // The edit shows the file's name without its folder.
  EXPECT_EQ(text("TurtleFileEdit"), "plant.vla");

  // Clearing first means every value checked below must come from the file.
  run("TClearBtnClick");
  host.dialogAnswers.push_back({folder.path() / "plant.vla"});
  run("TFileOpenClick");
  EXPECT_EQ(text("TAxiomEdit"), "X");
  EXPECT_EQ(text("TKanEdit"), "XF");
  EXPECT_EQ(s.controls.index("TurtleRG"), 4);
  EXPECT_EQ(text("TDegreeEdit"), "25");
  EXPECT_EQ(text("TXMinEdit"), "5");
  EXPECT_EQ(text("TZymaxEdit"), "400");
  // Rule 3 was stored into state by the save, because the page held it in the edit.
  EXPECT_EQ(turtleState(s).TurtleRules[2], "third");
  // Saving the loaded page under a new name must give the same bytes.
  host.dialogAnswers.push_back({folder.path() / "again.vla"});
  run("TFileSaveClick");
  EXPECT_EQ(fileText(folder.path() / "again.vla"), saved);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TurtleFileTest, TheDialogsAskForTurtleFilesAndIgnoreOthers) {
  // The save dialog opens in the document folder.
  s.state.documentFolder = folder.path();
  host.dialogAnswers.push_back({folder.path() / "picture.bmp"});
  run("TFileSaveClick");
  ASSERT_EQ(host.dialogsShown.size(), 1u);
  const FileDialogRequest& r = host.dialogsShown[0];
  EXPECT_EQ(r.filter, "Turtle (*.vla)|*.vla");
  EXPECT_EQ(r.fileName, "Turtle.vla");
  EXPECT_EQ(r.initialFolder, folder.path());
  EXPECT_TRUE(r.promptOverwrite);
  // A non-.vla answer writes nothing, and the edit keeps its default file name.
  EXPECT_FALSE(fs::exists(folder.path() / "picture.bmp"));
  EXPECT_EQ(text("TurtleFileEdit"), "Turtle.vla");
  EXPECT_TRUE(host.messages.empty());
}

// The rule shown after a load is rule 1, and it is rule 1 that the next run stores back.
TEST_F(TurtleFileTest, LoadingWhileRuleThreeIsShownShowsRuleOne) {
  plantPage();
  // A bare name is taken relative to the current folder.
  ASSERT_TRUE(TurtleSaveDo(s, "plant.vla"));
  set("TProjEdit", "changed, not stored");
  // The load replaces the edit text, which was never stored into a rule.
  ASSERT_TRUE(TurtleLoadDo(s, "plant.vla"));
  EXPECT_EQ(text("TProjEdit"), "F-[[X]+X]+F[+FX]-X");
  EXPECT_EQ(text("TPruleEdit"), "1");
  EXPECT_EQ(turtleState(s).TurtleRuleIndex, 1);
  set("TProjEdit", "F");
  // Presenting rule 1 stores the edit into TurtleRules[0] and leaves rule 3 as loaded.
  TurtlePresent(s, turtleState(s).TurtleRuleIndex);
  EXPECT_EQ(turtleState(s).TurtleRules[0], "F");
  EXPECT_EQ(turtleState(s).TurtleRules[2], "third");
}

TEST_F(TurtleFileTest, MissingLinesReadAsEmpty) {
  plantPage();
  // Four lines only, one of them ended by a lone LF and the last by nothing; both still end a
  // value.
  writeFile("short.vla", "FX\r\nXY\n9\r\n2");
  ASSERT_TRUE(TurtleLoadDo(s, "short.vla"));
  EXPECT_EQ(text("TAxiomEdit"), "FX");
  EXPECT_EQ(text("TKanEdit"), "XY");
  // The third line is the level item and the fourth is the PI divisor.
  EXPECT_EQ(s.controls.index("TurtleRG"), 9);
  EXPECT_EQ(text("TPIEdit"), "2");
  EXPECT_EQ(text("TProjEdit"), "");
  for (const std::string& rule : turtleState(s).TurtleRules) EXPECT_EQ(rule, "");
  // Turns, degrees, X, Y, Zx and Zy are missing: each says so, as an empty number.
  ASSERT_EQ(host.messages.size(), 6u);
  // Each message ends with the empty text that could not be read as a number.
  for (const auto& m : host.messages) EXPECT_EQ(m.text, "Error in File data Number: \r\n1\r\n");
}

TEST_F(TurtleFileTest, AbsurdNumbersLoadWithoutHarm) {
  // Level 99, PI -5, turns 2147483647 and degrees 1e9, then four zeros.
  std::string lines = "F\r\nF\r\n99\r\n-5\r\n2147483647\r\n1e9\r\n0\r\n0\r\n0\r\n0\r\n";
  for (int k = 0; k < 52; ++k) lines += "F+F\r\n";
  // One line past the 62 that a turtle file has; the load still succeeds.
  lines += "more lines than a turtle file has\r\n";
  writeFile("absurd.vla", lines);
  ASSERT_TRUE(TurtleLoadDo(s, "absurd.vla"));
  EXPECT_EQ(s.controls.index("TurtleRG"), -1);  // no such item: level 1
  // The largest int is kept as it was read.
  EXPECT_EQ(turtleState(s).turns, 2147483647);
  EXPECT_EQ(turtleState(s).TurtleRules[51], "F+F");
  // Only 1e9 is reported, so -5 and 99 are taken as integers.
  ASSERT_EQ(host.messages.size(), 1u);  // 1e9 is no integer
  EXPECT_EQ(host.messages[0].text, "Error in File data Number: \r\n2\r\n1e9");
}

TEST_F(TurtleFileTest, AFileThatCannotBeReadChangesNothing) {
  plantPage();
  // The second line holds 3 << 20, that is 3,145,728 characters, and this load is expected to
  // fail.
  writeFile("long.vla", "F\r\n" + std::string(3 << 20, 'F'));
  // A folder with a .vla name cannot be read as a file.
  fs::create_directory("folder.vla");
  for (const char* file : {"missing.vla", "long.vla", "folder.vla"}) {
    SCOPED_TRACE(file);
    // Cleared so that each path must report exactly one message.
    host.messages.clear();
    EXPECT_FALSE(TurtleLoadDo(s, file));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Failed reading Record File");
    EXPECT_EQ(host.messages[0].caption, "Open Error");
    // The page still shows what plantPage left.
    EXPECT_EQ(text("TAxiomEdit"), "X");
    EXPECT_EQ(text("TProjEdit"), "third");
  }
}

TEST_F(TurtleFileTest, BinaryFilesLoadAsText) {
  std::string bytes;
  // The multiplier is odd, so each of the 256 byte values appears 16 times in the 4096 bytes.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 256);
  writeFile("binary.vla", bytes);
  EXPECT_TRUE(TurtleLoadDo(s, "binary.vla"));
  // The third event poll requests a stop, so the draw cannot run on without end.
  clickAtProcessEvents(3);
  run("TurtleOKClick");  // whatever the page holds now draws or says why not
}

TEST_F(TurtleFileTest, AFileThatCannotBeWrittenIsReported) {
  // The folders in the path do not exist, so the file cannot be created.
  EXPECT_FALSE(TurtleSaveDo(s, folder.path() / "no" / "such" / "folder.vla"));
  ASSERT_EQ(host.messages.size(), 1u);
  // The system's words, then which file was not written.
  EXPECT_EQ(host.messages[0].text, "Failed Writing Record File\r\n" +
                                       (folder.path() / "no" / "such" / "folder.vla").string() +
                                       ": No such file or directory");
  // A failed write carries the same caption as a failed read.
  EXPECT_EQ(host.messages[0].caption, "Open Error");
}

TEST_F(TurtleFileTest, LineBreaksInsideAValueDoNotSplitItsLine) {
  set("TAxiomEdit", "F\r\nF");
  ASSERT_TRUE(TurtleSaveDo(s, "breaks.vla"));
  ASSERT_TRUE(TurtleLoadDo(s, "breaks.vla"));
  // The CR LF inside the axiom is dropped on save, so the alphabet still comes from its own line.
  EXPECT_EQ(text("TAxiomEdit"), "FF");
  EXPECT_EQ(text("TKanEdit"), "F");
}

}  // namespace
}  // namespace vorlane
