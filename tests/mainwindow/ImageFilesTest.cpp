// Open, Save As and the image-size menu of the main window.
#include "mainwindow/ImageFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/BmpFile.h"
#include "core/Dispatch.h"
#include "core/JpegFile.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "fractals/FractalRecord.h"
#include "mainwindow/MainWindowCommands.h"
#include "program/ProgramRegistry.h"
#include "support/TestHost.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

class ImageFilesTest : public ::testing::Test {
 protected:
  // The program folder is the temporary folder, with a trailing separator from the empty last
  // part.
  ImageFilesTest() { s.state.ProgramFolder = folder.path() / ""; }

  // A 24-bit picture with its record, as a fractal run leaves them.
  void writeFractalPicture(const std::string& name) {
    // WriteFractalRecord takes its name from ImageFileName, so the name is set first. Afterwards
    // the name and the messages are reset, so each test sees only what the open does.
    s.state.ImageFileName = name;
    ASSERT_TRUE(writeBmp(name, Raster(64, 48)).ok);
    ASSERT_TRUE(WriteFractalRecord(s));
    s.state.ImageFileName = kNoFractalPicture;
    host.messages.clear();
  }

  void open(const std::string& file) {
    // The queued answer is what the file dialog returns; OpenImageFile then loads that file.
    host.dialogAnswers.push_back({file});
    OpenImageFile(s, "Fractal File Selection", "Fractals.BMP");
  }

  testing::TempFolder folder;
  testing::TestHost host;
  Session s{host, programRegistry()};
};

TEST_F(ImageFilesTest, OpeningAFractalPictureGivesItTheNextFreeNameAndArmsItsPick) {
  struct Case {
    const char* file;
    const char* next;
    bool boxPick;
  };
  // The three-digit counter before the extension goes up by one, 000 to 001 and 004 to 005. A
  // MANSET picture arms the box pick and a JULP picture arms the point pick.
  for (const Case& c : {Case{"F_MANSET000.BMP", "F_MANSET001.BMP", true},
                        Case{"F_JULP__004.BMP", "F_JULP__005.BMP", false}}) {
    writeFractalPicture(c.file);
    // Both cases share the session, so the picks are cleared before each open.
    s.state.FractalBoxPick = s.state.FractalPointPick = s.state.JuliaMode = 0;
    open(c.file);
    EXPECT_EQ(fs::path(s.state.ImageFileName).filename(), c.next);
    EXPECT_EQ(s.state.FractalBoxPick, c.boxPick ? 1 : 0) << c.file;
    EXPECT_EQ(s.state.FractalPointPick, c.boxPick ? 0 : 1) << c.file;
    EXPECT_EQ(s.ImageSurface.width(), 64);
    EXPECT_EQ(s.state.ImageWidth, 640);  // the picture takes the file's size, the setting stays
  }
}

// The record of a stopped run is read once; completing it saves under the next name.
TEST_F(ImageFilesTest, AStoppedPictureIsReadOnceAndCompletedUnderTheNextName) {
  writeFractalPicture("F_MANSET000.BMP");
  // A record under .TMP is the one a stopped run leaves behind.
  fs::rename("F_MANSET000.RCD", "F_MANSET000.TMP");
  open("F_MANSET000.BMP");
  // Reading the record removes the .TMP file, so it cannot be read a second time.
  EXPECT_FALSE(fs::exists("F_MANSET000.TMP"));
  EXPECT_EQ(fs::path(s.state.ImageFileName).filename(), "F_MANSET001.BMP");
}

TEST_F(ImageFilesTest, RefusedFilesLeaveNameAndPicksAlone) {
  // A file with another extension, and a .BMP that holds only a short text after its signature.
  std::ofstream("picture.png") << "not a bitmap";
  std::ofstream("BROKEN.BMP") << "BM and nothing more";
  struct Case {
    const char* file;
    const char* message;  // empty: only the general error report
  };
  for (const Case& c : {Case{"picture.png", "No can do\r\npicture.png\r\n is not a .BMP file"},
                        Case{"BROKEN.BMP", ""}}) {
    host.messages.clear();
    open(c.file);
    ASSERT_EQ(host.messages.size(), 1u) << c.file;
    // An empty message checks only the count.
    if (*c.message) {
      EXPECT_EQ(host.messages[0].text, c.message);
    }
    // A refused file leaves the current name, the box pick and the 640-wide picture as they were.
    EXPECT_EQ(s.state.ImageFileName, kNoFractalPicture);
    EXPECT_EQ(s.state.FractalBoxPick, 0);
    EXPECT_EQ(s.ImageSurface.width(), 640);
  }
}

TEST_F(ImageFilesTest, A256ColourPictureIsShownButNotTakenAsTheCurrentFile) {
  // An 8-bit file: header, 256-entry palette of greys, 2 x 2 pixels.
  std::string file = "BM";
  // Appends v as four bytes, low byte first.
  auto put32 = [&file](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put32(14 + 40 + 1024 + 8);
  put32(0);
  put32(14 + 40 + 1024);
  put32(40), put32(2), put32(2);
  file += std::string("\x01\x00\x08\x00", 4);
  put32(0), put32(8), put32(3780), put32(3780), put32(256), put32(0);
  for (int i = 0; i < 256; ++i) put32(static_cast<std::uint32_t>(i * 0x010101));
  file += std::string("\x10\x20\0\0\x30\x40\0\0", 8);
  std::ofstream("GREY.BMP", std::ios::binary) << file;
  open("GREY.BMP");
  ASSERT_EQ(host.messages.size(), 1u);
  // The picture is loaded and shown at 2 x 2, but the message says it is not 24-bit and the name
  // stays unset.
  EXPECT_NE(host.messages[0].text.find(" is not a True Color BMP file"), std::string::npos);
  EXPECT_EQ(s.ImageSurface.width(), 2);
  EXPECT_EQ(s.state.ImageFileName, kNoFractalPicture);
}

TEST_F(ImageFilesTest, SaveAsWritesByExtensionOnly) {
  struct Case {
    const char* name;
    bool jpegOk;
    bool written;
  };
  // Whether a file is written depends on the extension, in either case: .bmp is written, and so is
  // .JPG when the host's jpegAnswer is true. With jpegAnswer false, with no extension or with
  // .png, nothing is written.
  for (const Case& c :
       {Case{"a.bmp", true, true}, Case{"b.JPG", true, true}, Case{"c.jpg", false, false},
        Case{"picture", true, false}, Case{"d.png", true, false}}) {
    host.dialogAnswers.push_back({c.name});
    host.messages.clear();
    // Save As never changes the current name, whatever the outcome.
    s.state.ImageFileName = "UNCHANGED.BMP";
    host.jpegAnswer = c.jpegOk;
    SaveImageAs(s);
    EXPECT_EQ(fs::exists(c.name), c.written) << c.name;
    // A name that is not written passes without any message.
    EXPECT_TRUE(host.messages.empty()) << c.name;
    EXPECT_EQ(s.state.ImageFileName, "UNCHANGED.BMP");
  }
  // Save As writes the picture only, with no record beside it.
  EXPECT_FALSE(fs::exists("a.RCD"));
}

// Pictures a person opened are never the target of a later automatic save.
TEST_F(ImageFilesTest, APictureWithoutACounterGetsANumberedNameBesideIt) {
  // A name with no three-digit counter gets __000 added before its extension.
  writeFractalPicture("spiral.bmp");
  open("spiral.bmp");
  EXPECT_EQ(fs::path(s.state.ImageFileName).filename(), "spiral__000.bmp");
}

// A record that cannot be read ends the open: no new name, no pick armed.
TEST_F(ImageFilesTest, AnUnreadableRecordEndsTheOpen) {
  writeFractalPicture("F_MANSET002.BMP");
  // Overwrites the record with too few bytes to read.
  std::ofstream("F_MANSET002.RCD") << "short";
  s.state.FractalBoxPick = 0;
  open("F_MANSET002.BMP");
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(s.state.FractalBoxPick, 0);
  // The opened name is taken but not moved on to the next counter, and no pick is armed.
  EXPECT_EQ(fs::path(s.state.ImageFileName).filename(), "F_MANSET002.BMP");
}

TEST_F(ImageFilesTest, AJpegIsShownButNotTakenAsTheCurrentFile) {
  ASSERT_TRUE(writeJpeg("photo.jpg", Raster(24, 16)).ok);
  open("photo.jpg");
  // A JPEG opens without a message, at its own 24 x 16 size.
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.ImageSurface.width(), 24);
  EXPECT_EQ(s.ImageSurface.height(), 16);
  EXPECT_EQ(s.state.ImageFileName, kNoFractalPicture);
}

TEST_F(ImageFilesTest, ImageSizeMenu) {
  // Choosing the size that is already checked keeps the picture; the pixel put before the second
  // click survives it.
  runHandler(s, "Size640x480Click");  // already checked: the picture stays
  EXPECT_EQ(s.ImageSurface.width(), 640);
  s.ImageSurface.put(0, 0, 0x123456);
  runHandler(s, "Size640x480Click");
  EXPECT_EQ(s.ImageSurface.at(0, 0), 0x123456u);
  // Another size replaces the picture with a white one of that size and moves the check.
  runHandler(s, "Size800x600Click");
  EXPECT_EQ(s.ImageSurface.width(), 800);
  EXPECT_EQ(s.ImageSurface.height(), 600);
  EXPECT_EQ(s.ImageSurface.at(0, 0), colours::White);
  EXPECT_TRUE(s.controls.checked("Size800x600"));
  EXPECT_FALSE(s.controls.checked("Size640x480"));

  // A width that no menu item has: the sync warns and takes the check off 800 x 600.
  s.state.ImageWidth = 1000;
  SyncImageSizeMenu(s);
  EXPECT_TRUE(host.saw("Image Size not Standard"));
  EXPECT_FALSE(s.controls.checked("Size800x600"));
}

}  // namespace
}  // namespace vorlane
