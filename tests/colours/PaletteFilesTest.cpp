/*
 * Tests the 16-entry and 256-entry palette file readers and writers against real files: the byte
 * layout, the unused top byte, a file too short for its entries, and paths that cannot be read or
 * written. Each test gets its own TempFolder and a TestHost that records the messages shown.
 */
#include "colours/PaletteFiles.h"

#include <filesystem>

#include "colours/ColourTestSupport.h"

namespace vorlane {
namespace {

using testing::paletteBytes;
using testing::readBytes;
using testing::TempFolder;
using testing::TestHost;
using testing::writeBytes;

// Counts the entries under /proc/self/fd, one per open descriptor of this process; the iterator's
// own descriptor is counted every time, so only a difference between two counts means anything.
std::size_t openFileCount() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST(PaletteFiles, ColoursAreLittleEndianBgrWithAZeroTopByte) {
  TempFolder folder;
  TestHost host;
  std::array<Colour, 256> grid{};
  grid[0] = composeColour(0x11, 0x22, 0x33);
  grid[255] = 0xFFFFFF;
  ASSERT_TRUE(writePalette256(host, "P.2CP", grid));
  const std::string bytes = readBytes("P.2CP");
  // 256 colours at four bytes each give 1024 bytes.
  ASSERT_EQ(bytes.size(), 1024u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x11\x22\x33\x00", 4));
  EXPECT_EQ(bytes.substr(1020), std::string("\xFF\xFF\xFF\x00", 4));
}

TEST(PaletteFiles, ReadingIgnoresTheTopByte) {
  TempFolder folder;
  TestHost host;
  // 64 bytes are 16 entries of four 0xAB bytes; the read keeps the low three bytes of each.
  writeBytes("P.1CP", std::string(64, '\xAB'));
  Colours16 colours;
  ASSERT_TRUE(readPalette16(host, "P.1CP", colours));
  EXPECT_EQ(colours.entry(9), 0xABABABu);
}

TEST(PaletteFiles, ShortFileKeepsTheEntriesReadAndClosesTheFile) {
  TempFolder folder;
  TestHost host;
  const std::array<Colour, 2> head{0x010101, 0x020202};
  // Two whole entries plus three stray bytes, so entry 2 is incomplete.
  writeBytes("S.1CP", paletteBytes(head) + std::string(3, '\x07'));
  Colours16 colours;
  colours.setEntry(2, 0x0C0C0C);
  const std::size_t filesBefore = openFileCount();
  EXPECT_FALSE(readPalette16(host, "S.1CP", colours));
  EXPECT_EQ(openFileCount(), filesBefore);
  EXPECT_EQ(colours.entry(1), 0x020202u);
  // Entry 2 keeps the value set before the read because its bytes were incomplete.
  EXPECT_EQ(colours.entry(2), 0x0C0C0Cu);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, kProgramCaption);
}

TEST(PaletteFiles, UnreadableAndUnwritableFilesAreReported) {
  TempFolder folder;
  TestHost host;
  std::filesystem::create_directory("DIR.2CP");
  std::array<Colour, 256> grid{};
  grid.fill(0x0F0F0F);
  EXPECT_FALSE(readPalette256(host, "DIR.2CP", grid));
  EXPECT_EQ(grid[0], 0x0F0F0Fu);
  // A write into a folder that does not exist must fail and show a message, making two messages in
  // all.
  EXPECT_FALSE(writePalette256(host, "NO_SUCH_FOLDER/P.2CP", grid));
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists("NO_SUCH_FOLDER"));
}

}  // namespace
}  // namespace vorlane
