// Buttons of the generator pages and the Recorder page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fractals/FractalTestSupport.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;
using testing::FractalFixture;

// Only the file's existence matters, not what it holds.
void touch(const std::string& name) {
  std::ofstream(name) << "x";
}

// choose queues the files the next open dialog returns. The .RCD, .TMP and .BIN files share the
// picture's stem and go with it.
struct DeleteTest : ::testing::Test, FractalFixture {
  void choose(std::vector<fs::path> files) { host.dialogAnswers.push_back(std::move(files)); }
  void pictureWithCompanions(const std::string& stem) {
    for (const char* e : {".BMP", ".RCD", ".TMP", ".BIN"}) touch(stem + e);
  }
  bool anyOf(const std::string& stem) {
    for (const char* e : {".BMP", ".RCD", ".TMP", ".BIN"})
      if (exists(stem + e)) return true;
    return false;
  }
};

// YesToAll at the first question covers every later file, so only "Erase A.BMP?" is asked. C.BMP,
// which has no companions, is deleted too.
TEST_F(DeleteTest, YesToAllDeletesEveryFileWithItsCompanions) {
  pictureWithCompanions("A");
  pictureWithCompanions("B");
  touch("C.BMP");
  choose({"A.BMP", "B.BMP", "C.BMP"});
  host.questionAnswers = {Answer::YesToAll};
  run("FMDeleteBtnClick");
  EXPECT_FALSE(anyOf("A"));
  EXPECT_FALSE(anyOf("B"));
  EXPECT_FALSE(exists("C.BMP"));
  ASSERT_EQ(host.messages.size(), 1u);  // asked once
  EXPECT_EQ(host.messages[0].text, "Erase A.BMP?");
  EXPECT_EQ(host.dialogsShown[0].title, "Delete File Selection");
  EXPECT_TRUE(host.dialogsShown[0].multiSelect);
}

// NoToAll at the first question keeps every file, companions included.
TEST_F(DeleteTest, NoToAllAtTheFirstFileDeletesNothing) {
  pictureWithCompanions("A");
  pictureWithCompanions("B");
  choose({"A.BMP", "B.BMP"});
  host.questionAnswers = {Answer::NoToAll};
  run("FMDeleteBtnClick");
  EXPECT_TRUE(exists("A.RCD"));
  EXPECT_TRUE(exists("B.BMP"));
  EXPECT_EQ(host.messages.size(), 1u);
}

// Answers are used in order. No keeps A, gone.BMP is reported without a question, and Yes deletes
// B, giving question, error and question as the three messages.
TEST_F(DeleteTest, YesAndNoAskEachTimeAndAnUnreadableFileIsReported) {
  pictureWithCompanions("A");
  pictureWithCompanions("B");
  choose({"A.BMP", "gone.BMP", "B.BMP"});
  host.questionAnswers = {Answer::No, Answer::Yes};
  run("FMDeleteBtnClick");
  EXPECT_TRUE(exists("A.BMP"));
  EXPECT_FALSE(anyOf("B"));
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[1].text, "File I/O error.gone.BMP");
}

// Saving under a typed name writes only the picture. A missing folder gives one message.
TEST(PageButtons, SaveUnderTheTypedNameWritesNoRecordAndShowsTheName) {
  FractalFixture f;
  f.set("FPSaveEdit", "F_PHEPX_000.BMP");
  f.run("FractalPFileSaveClick");
  EXPECT_EQ(f.s.state.ImageFileName, "F_PHEPX_000.BMP");
  EXPECT_TRUE(f.exists("F_PHEPX_000.BMP"));
  EXPECT_FALSE(f.exists("F_PHEPX_000.RCD"));
  EXPECT_EQ(f.s.controls.text("FPFileEdit"), "F_PHEPX_000.BMP");
  f.set("FDOSaveEdit", "F_DOOSET001.BMP");
  f.run("FractalDOFileSaveClick");
  EXPECT_TRUE(f.exists("F_DOOSET001.BMP"));
  // The text is still the control's own name, so this save wrote nothing to it.
  EXPECT_EQ(f.s.controls.text("FDOFileEdit"), "FDOFileEdit");  // the Working page stays
  f.set("FMSaveEdit", "missing/F.BMP");
  f.run("FMJuliaFileSaveClick");
  EXPECT_EQ(f.host.messages.size(), 1u);
}

TEST(PageButtons, HelpOpensEachPagesTopic) {
  FractalFixture f;
  for (const char* h : {"FMHelpClick", "FDHelpClick", "FPHelpClick", "FBHelpClick", "FDOHelpClick"})
    f.run(h);
  // Topic numbers follow the order the handlers ran: 1100, 1200, 1400, 1500, 1300.
  EXPECT_EQ(f.host.helpTopics, (std::vector<int>{1100, 1200, 1400, 1500, 1300}));
}

// With no picture loaded, both report and arm nothing. A Julia name arms only the pointer and sets
// JuliaMode. A Mandelbrot name arms the boxer and clears the pointer and JuliaMode.
TEST(PageButtons, BoxerAndPointerArmOnlyForTheirKindOfPicture) {
  FractalFixture f;
  f.run("MandelBoxerClick");
  f.run("JuliaPointerClick");
  ASSERT_EQ(f.host.messages.size(), 2u);
  EXPECT_EQ(f.host.messages[0].text,
            "Mandelbrot Expansion requires loading\r\na Mandelbrot set to select an area from");
  EXPECT_EQ(
      f.host.messages[1].text,
      "Julia Base point Generation requires loading\r\na Mandelbrot set to select a point from");
  // The folder in front does not matter; the file part decides the kind of picture.
  f.s.state.ImageFileName = "/some/folder/F_JULP__000.BMP";
  f.run("MandelBoxerClick");
  EXPECT_EQ(f.s.state.FractalBoxPick, 0);
  f.run("JuliaPointerClick");
  EXPECT_EQ(f.s.state.FractalPointPick, 1);
  EXPECT_EQ(f.s.state.JuliaMode, 1);
  f.s.state.ImageFileName = "F_MANSET000.BMP";
  f.run("JuliaPointerClick");
  f.run("MandelBoxerClick");
  EXPECT_EQ(f.s.state.FractalBoxPick, 1);
  EXPECT_EQ(f.s.state.FractalPointPick, 0);
  EXPECT_EQ(f.s.state.JuliaMode, 0);
}

// Saving ends each memo line with CRLF. The clipboard gets CRLF between lines but none after the
// last, and printing gets the plain list.
TEST(RecorderPage, SaveOpenPrintCopyAndClearTheMemo) {
  FractalFixture f;
  const std::vector<std::string> lines{"MandelBrot Caller", "F_MANSET000.BMP", "", "64"};
  f.s.controls.setLines("Memo1", lines);
  f.host.dialogAnswers.push_back({"log.txt"});
  f.run("RecordSaverClick");
  std::ifstream in("log.txt", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(text, "MandelBrot Caller\r\nF_MANSET000.BMP\r\n\r\n64\r\n");
  f.run("FRRClearMemoClick");
  EXPECT_TRUE(f.s.controls.lines("Memo1").empty());
  f.host.dialogAnswers.push_back({"log.txt"});
  f.run("RecordOpenerClick");
  EXPECT_EQ(f.s.controls.lines("Memo1"), lines);
  f.run("FRR_CopyToClipClick");
  EXPECT_EQ(f.host.clipboardText, "MandelBrot Caller\r\nF_MANSET000.BMP\r\n\r\n64");
  f.run("RecordPrintClick");
  ASSERT_EQ(f.host.printed.size(), 1u);
  EXPECT_EQ(f.host.printed[0], lines);
  // No dialog answer is queued, so the open is cancelled and the memo stays.
  f.run("RecordOpenerClick");  // cancelled: nothing changes
  EXPECT_EQ(f.s.controls.lines("Memo1"), lines);
}

}  // namespace
}  // namespace vorlane
