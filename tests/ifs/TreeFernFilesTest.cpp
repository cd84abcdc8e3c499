/*
 * Tests the tree, fern and dragon record files. Saving writes the page's edits and vista colours
 * as text lines, and loading them into a second Session that shares the registry shows what a file
 * restores. The load and save buttons are driven through host file dialogs whose answers are
 * queued in dialogAnswers. Missing, short, unreadable or badly numbered files are checked for the
 * messages the TestHost collects and for leaving the page as it was.
 */
#include "ifs/TreeFernFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Dispatch.h"
#include "ifs/IfsTestSupport.h"
#include "ifs/TreeDFernPage.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;
using namespace tree_page;

// Reads the file in binary so CR LF endings reach the comparison unchanged.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Binary, so a text written with bare "\n" endings stays that way and tests that loaders accept
// them.
void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class TreeFernFilesTest : public testing::IfsTest {
 protected:
  // Joins each named edit's text followed by "|", so two pages can be compared in one string,
  // empty edits included.
  static std::string edits(const Session& session, std::span<const char* const> names) {
    std::string all;
    for (const char* name : names) all += session.controls.text(name) + "|";
    return all;
  }

  testing::TempFolder folder;
};

// The tree file holds the nine edits as typed and the four vista colours as signed decimals,
// one a line with CR LF; reading it back restores edits and colours and repaints the panels.
TEST_F(TreeFernFilesTest, TreeFilesKeepTheEditsAsTypedAndTheColours) {
  // The leading space and the two decimals must survive the round trip, showing the edits are
  // stored as typed and not reformatted.
  s.controls.setText("TreeSHEdit", " 90.50");
  // Not a number, yet it is saved and restored as it stands.
  s.controls.setText("TreeRLEdit", "12a");
  // Colours are written as signed decimals: 0xFFFFFFFF becomes "-1", and V4's 0x123456 becomes
  // 1193046.
  s.state.V1Color = 0xFFFFFFFF;
  s.state.V4Color = 0x123456;
  ASSERT_TRUE(saveTreeFile(s, "tree.vlt"));
  EXPECT_EQ(fileText("tree.vlt"),
            "0\r\n-135\r\n 90.50\r\n20\r\n2.0\r\n2.2\r\n20\r\n28\r\n12a\r\n"
            "-1\r\n65280\r\n16711680\r\n1193046\r\n");

  // A separate host and session, so nothing of the first page leaks into what the load shows.
  testing::TestHost otherHost;
  Session other{otherHost, s.registry};
  // Set first so the load must overwrite it.
  other.controls.setText("TreeSHEdit", "1");
  ASSERT_TRUE(DoTreeLoader(other, "tree.vlt"));
  EXPECT_EQ(edits(other, kTreeEdits), "0|-135| 90.50|20|2.0|2.2|20|28|12a|");
  EXPECT_EQ(other.state.V1Color, 0xFFFFFFFFu);
  EXPECT_EQ(other.state.V4Color, 0x123456u);
  EXPECT_EQ(other.controls.text(kVistaColoursChanged), "1");
  EXPECT_TRUE(otherHost.messages.empty());
}

TEST_F(TreeFernFilesTest, AColourLineThatIsNoNumberIsReportedAndConverted) {
  // "12x" is a colour line that is not a number; the file uses bare "\n" endings.
  writeFile("bad.vlt", "1\n2\n3\n4\n5\n6\n7\n8\n9\n12x\n255\n0\n0\n");
  ASSERT_TRUE(DoTreeLoader(s, "bad.vlt"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Error in File data Number: \r\n3\r\n12x");
  // The bad line is still converted, to 12, its leading digits.
  EXPECT_EQ(s.state.V1Color, 12u);
  EXPECT_EQ(s.state.V2Color, 255u);
  // The ninth line lands in TreeRLEdit.
  EXPECT_EQ(s.controls.text("TreeRLEdit"), "9");
}

// A missing file changes nothing silently; a file that cannot be read or is short says so and
// changes nothing either.
TEST_F(TreeFernFilesTest, MissingShortAndUnreadableFilesLeaveThePageAsItWas) {
  // Three lines where a fern file needs fourteen.
  writeFile("short.vlf", "1\r\n2\r\n3\r\n");
  // A directory with a fern extension, which exists but cannot be read as a record.
  fs::create_directory("folder.vlf");
  const std::string before = edits(s, kFernEdits);
  const Colour v1 = s.state.V1Color;

  // A missing file is the only failure that posts no message.
  EXPECT_FALSE(DoFernLoader(s, "missing.vlf"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(DoFernLoader(s, "short.vlf"));
  EXPECT_FALSE(DoFernLoader(s, "folder.vlf"));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(
      host.messages[0].text,
      "Failed reading Record File\r\nshort.vlf: it has 3 lines, a fern or dragon file has 14");
  EXPECT_EQ(host.messages[0].caption, "Open Error");
  // Only the start of this message is compared.
  EXPECT_EQ(host.messages[1].text.rfind("Failed reading Record File\r\nfolder.vlf: ", 0), 0u);
  EXPECT_EQ(edits(s, kFernEdits), before);
  EXPECT_EQ(s.state.V1Color, v1);
  // No load succeeded, so the vista colours were never reported as changed.
  EXPECT_EQ(vistaColoursShown(), "0");
}

// The buttons take only their own extensions, in any case, and keep the bare file name.
TEST_F(TreeFernFilesTest, LoadersAndSaversTakeTheirExtensionsOnly) {
  fs::create_directory("sub");
  s.controls.setText("PEdit", "2.5");
  // The first save takes .VLD in upper case; the second answer's .txt is refused, so no file is
  // written for it.
  host.dialogAnswers = {{"sub/Dragon.VLD"}, {"sub/Dragon.txt"}};
  runHandler(s, "FernSaverClick");
  runHandler(s, "FernSaverClick");
  EXPECT_TRUE(fs::exists("sub/Dragon.VLD"));
  EXPECT_FALSE(fs::exists("sub/Dragon.txt"));
  // The name edit keeps the bare file name, without the "sub/" folder.
  EXPECT_EQ(s.controls.text(kFernNameEdit), "Dragon.VLD");
  ASSERT_EQ(host.dialogsShown.size(), 2u);
  EXPECT_EQ(host.dialogsShown[0].filter, "Fern Dragon (*.vl?)|*.vld;*.vlf;");
  EXPECT_EQ(host.dialogsShown[0].fileName, "Fern.vlf or Dragon.vld");
  EXPECT_TRUE(host.dialogsShown[0].promptOverwrite);

  s.controls.setText("PEdit", "1");
  host.dialogAnswers = {{"sub/Dragon.VLD"}};
  runHandler(s, "FernLoaderClick");
  EXPECT_EQ(s.controls.text("PEdit"), "2.5");
  EXPECT_EQ(host.dialogsShown.back().kind, FileDialogRequest::Kind::Open);

  writeFile("other.vlf", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n1\n2\n3\n4\n");
  host.dialogAnswers = {{"other.vlf"}};
  // The tree loader rejects the .vlf silently, and its name edit keeps "Tree.vlt".
  runHandler(s, "TreeLoaderClick");  // a fern file offered to the tree loader
  EXPECT_EQ(s.controls.text(kTreeNameEdit), "Tree.vlt");
  EXPECT_EQ(host.dialogsShown.back().filter, "Tree(*.vlt)|*.vlt");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TreeFernFilesTest, AFileThatCannotBeWrittenIsNamed) {
  EXPECT_FALSE(saveTreeFile(s, "no/such/folder/tree.vlt"));
  ASSERT_EQ(host.messages.size(), 1u);
  // The message names the path and adds the system's reason.
  EXPECT_EQ(host.messages[0].text,
            "Failed writing Record File\r\nno/such/folder/tree.vlt: No such file or directory");
}

}  // namespace
}  // namespace vorlane
