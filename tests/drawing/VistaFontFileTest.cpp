// The vista font file: what the annotation writes and the vista runner reads back.
#include "drawing/VistaFontFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/TestHost.h"

namespace vorlane {
namespace {

// A font whose fields are mostly not defaults, so each line of the file shows a value that was
// really written; its colour 0x0000FF is written as 255.
Font italicRed() {
  Font f;
  f.name = "DejaVu Serif";
  f.size = 24;
  f.italic = true;
  f.strikeOut = true;
  f.colour = 0x0000FF;
  return f;
}

// The exact text: a "Vista Font" line, then seven labelled lines in a fixed order, each ended by
// CR LF, with flags as 0 or 1.
TEST(VistaFontFile, WritesLabelledLinesWithCrLf) {
  EXPECT_EQ(encodeVistaFont(italicRed()),
            "Vista Font\r\nName: DejaVu Serif\r\nSize: 24\r\nBold: 0\r\nItalic: 1\r\n"
            "Underline: 0\r\nStrikeOut: 1\r\nColor: 255\r\n");
}

// A round trip through a real file must give back an equal Font.
TEST(VistaFontFile, ReadsBackWhatItWroteThroughAFile) {
  testing::TempFolder folder;
  ASSERT_TRUE(writeVistaFontFile("serif.vft", italicRed()).ok);
  const VistaFontRead read = readVistaFontFile("serif.vft");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.font, italicRed());
}

TEST(VistaFontFile, AcceptsPlainLineEndsAndTrailingEmptyLines) {
  const VistaFontRead read = decodeVistaFont(
      "Vista Font\nName: Sans\nSize: 9\nBold: 1\nItalic: 0\nUnderline: 1\nStrikeOut: 0\n"
      "Color: 16777215\n\n\n");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.font.name, "Sans");
  EXPECT_TRUE(read.font.bold && read.font.underline);
  EXPECT_EQ(read.font.colour, 0xFFFFFFu);
}

TEST(VistaFontFile, RefusesTextThatIsNoVistaFontAndSaysWhere) {
  const std::string good = encodeVistaFont(italicRed());
  // Replaces only the first occurrence of from in the good text.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    std::string text;
    std::string error;
  };
  for (const Case& c : {
           Case{"", "not a vista font file"},
           Case{"garbage\x01\xff", "not a vista font file"},
           Case{replaced("Name: DejaVu Serif", "Name: "), "line 2: Name: not a font name"},
           Case{replaced("Size: 24", "Size: 0"), "line 3: Size: 0"},
           Case{replaced("Size: 24", "Size: 24pt"), "line 3: Size: 24pt"},
           Case{replaced("Bold: 0", "Bold: 2"), "line 4: Bold: 2"},
           Case{replaced("Italic: 1", "Slanted: 1"), "line 5: not \"Italic: ...\""},
           Case{replaced("Color: 255", "Color: 16777216"), "line 8: Color: 16777216"},
           Case{good.substr(0, good.find("StrikeOut")), "line 7: StrikeOut is missing"},
           Case{good + "extra\r\n", "line 9: more lines than a vista font has"},
       }) {
    const VistaFontRead read = decodeVistaFont(c.text);
    EXPECT_FALSE(read.ok) << c.error;
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(VistaFontFile, AMissingOrHugeFileNamesItself) {
  testing::TempFolder folder;
  VistaFontRead read = readVistaFontFile("none.vft");
  EXPECT_FALSE(read.ok);
  // rfind(prefix, 0) == 0 checks that the error begins with the file's name.
  EXPECT_EQ(read.error.rfind("none.vft: ", 0), 0u) << read.error;
  // A good font followed by 10000 newlines: trailing empty lines are accepted, but a file this
  // size is refused.
  std::ofstream("huge.vft") << encodeVistaFont(italicRed()) << std::string(10000, '\n');
  read = readVistaFontFile("huge.vft");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, "huge.vft: too large for a vista font file");
}

// Opening a FIFO to read would wait for a writer, so both the FIFO and the folder must be refused
// before any read, as not regular files.
TEST(VistaFontFile, AFifoOrFolderIsRefusedWithoutWaiting) {
  testing::TempFolder folder;
  ASSERT_EQ(mkfifo("pipe.vft", 0600), 0);
  std::filesystem::create_directory("folder.vft");
  for (const char* name : {"pipe.vft", "folder.vft"}) {
    const VistaFontRead read = readVistaFontFile(name);
    EXPECT_FALSE(read.ok) << name;
    EXPECT_EQ(read.error, std::string(name) + ": not a regular file");
  }
}

TEST(VistaFontFile, AFileThatCannotBeWrittenNamesItself) {
  testing::TempFolder folder;
  // The folders in this path do not exist, so the write fails and the error begins with the path.
  const WriteResult r = writeVistaFontFile("no/such/folder/f.vft", italicRed());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error.rfind("no/such/folder/f.vft: ", 0), 0u) << r.error;
}

}  // namespace
}  // namespace vorlane
