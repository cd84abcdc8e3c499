// A disk that fills up while pictures, records, elevation grids and memos are saved: the
// failure names its file and the files saved before stay as they were.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileNames.h"
#include "fractals/FractalTestSupport.h"
#include "fractals/RecorderCommands.h"

namespace vorlane {
namespace {

using testing::FractalFixture;

std::string contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// While it lives, files with this extension cannot be written: the disk is full.
class FullDiskFor {
 public:
  explicit FullDiskFor(std::string extension) {
    setWriteFailureForTesting([extension](const std::filesystem::path& file) {
      return upperExtension(file) == extension ? ENOSPC : 0;
    });
  }
  ~FullDiskFor() { setWriteFailureForTesting({}); }
};

bool reportedFor(const testing::TestHost& host, const std::string& file) {
  return host.saw(file + ": " + systemErrorText(ENOSPC));
}

TEST(FullDisk, ARunKeepsThePictureAndRecordSavedBefore) {
  for (const char* failing : {".BMP", ".RCD", ".BIN"}) {
    SCOPED_TRACE(failing);
    FractalFixture f;
    f.mode("FM", 0);
    f.run("MandelbrotSets3DClick");
    f.set("FMEdit", "30");
    f.run("MandelbrotSetsClick");
    const std::string files[] = {"F_MANSET000.BMP", "F_MANSET000.RCD", "F_MANSET000.BIN"};
    std::string before[3];
    for (int i = 0; i < 3; ++i) before[i] = contents(files[i]);
    ASSERT_FALSE(before[2].empty());
    f.set("FMEdit", "90");
    {
      const FullDiskFor full(failing);
      f.run("MandelbrotSetsClick");
    }
    const std::string failed = withExtension(f.s.state.ImageFileName, failing);
    EXPECT_TRUE(reportedFor(f.host, failed)) << f.host.messages.back().text;
    for (int i = 0; i < 3; ++i) {
      // The picture and its record go in place together, or neither does; the grid is
      // written after them.
      const bool replaced = std::string(failing) == ".BIN" && i < 2;
      EXPECT_EQ(contents(files[i]) == before[i], !replaced) << files[i];
    }
  }
}

TEST(FullDisk, TheRecorderKeepsTheMemoSavedBefore) {
  FractalFixture f;
  f.s.controls.setLines("Memo1", {"first"});
  f.host.dialogAnswers.push_back({"memo.txt"});
  RecordSaverClick(f.s);
  ASSERT_EQ(contents("memo.txt"), "first\r\n");
  f.s.controls.setLines("Memo1", {"second", "longer"});
  f.host.dialogAnswers.push_back({"memo.txt"});
  {
    const FullDiskFor full(".TXT");
    RecordSaverClick(f.s);
  }
  EXPECT_EQ(contents("memo.txt"), "first\r\n");
  EXPECT_TRUE(reportedFor(f.host, "memo.txt"));
}

}  // namespace
}  // namespace vorlane
