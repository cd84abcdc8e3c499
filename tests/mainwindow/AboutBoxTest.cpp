// The about box's values and its two text files.
#include "mainwindow/AboutBox.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/DesktopLink.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

// The fourth number is shown as the build. Kilobytes are grouped in threes, so 16318044 becomes
// "16,318,044 KB".
TEST(AboutBox, ValuesAreFormattedAsShown) {
  EXPECT_EQ(formatBuildLine({3, 0, 0, 1}), "3.0.0  (Build 1)");
  EXPECT_EQ(formatBuildLine({12, 34, 5, 678}), "12.34.5  (Build 678)");
  const std::pair<std::uint64_t, const char*> memory[] = {
      {0, "0 KB"},
      {999, "999 KB"},
      {1000, "1,000 KB"},
      {16318044, "16,318,044 KB"},
      {123456789012, "123,456,789,012 KB"},
  };
  for (const auto& [kb, text] : memory) EXPECT_EQ(formatKilobytes(kb), text);
  EXPECT_EQ(formatMemoryLoad(0), "0 %");
  EXPECT_EQ(formatMemoryLoad(37), "37 %");
  EXPECT_EQ(formatMemoryLoad(100), "100 %");
}

TEST(AboutBox, MemoryAndVersionAreReadFromTheSystemTexts) {
  const auto m =
      parseMemInfo("MemTotal:       16000000 kB\nMemFree:  1000 kB\nMemAvailable:    4000000 kB\n");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->totalKB, 16000000u);
  // The load is the share of the total that is in use: 4000000 available of 16000000 leaves 75
  // percent.
  EXPECT_EQ(memoryLoadPercent(*m), 75);
  // Without MemAvailable, MemFree is used instead: 500 free of 1000 gives 50.
  const auto old = parseMemInfo("MemTotal: 1000 kB\nMemFree: 500 kB\n");
  ASSERT_TRUE(old);
  EXPECT_EQ(memoryLoadPercent(*old), 50);
  EXPECT_FALSE(parseMemInfo("garbage\n\nMemFree: x\n"));
  // A zero total gives 0, and so does a second figure above the first, rather than a negative
  // load.
  EXPECT_EQ(memoryLoadPercent({0, 0}), 0);
  EXPECT_EQ(memoryLoadPercent({100, 200}), 0);

  // Keeps the first two dot-separated parts; a text without a dot is returned whole.
  EXPECT_EQ(majorMinorVersion("6.1.0-18-amd64"), "6.1");
  EXPECT_EQ(majorMinorVersion("5.15"), "5.15");
  EXPECT_EQ(majorMinorVersion("weird"), "weird");

  // These are read from the running system, so only their shape is checked.
  const AboutValues v = readAboutValues();
  EXPECT_TRUE(v.buildLine.starts_with("3.0.0  (Build "));
  EXPECT_TRUE(v.memory.ends_with(" KB"));
  EXPECT_NE(v.memory, "0 KB");
  EXPECT_TRUE(v.memoryLoad.ends_with(" %"));
  EXPECT_FALSE(v.osVersion.empty());
}

TEST(AboutBox, IconAndPictureOpenTheirTextFileOrTellItIsMissing) {
  testing::TempFolder folder;
  testing::TestHost host;
  Session s{host, testing::registryOf<registerAboutBox>()};
  // The trailing separator makes the folder text end in a separator, as the messages show it.
  s.state.shippedFolder = folder.path() / "";
  std::vector<std::filesystem::path> documentsOpened;
  // Records each document the box asks to open instead of opening it.
  desktopLink(s).openDocument = [&](const std::filesystem::path& file) {
    documentsOpened.push_back(file);
    return true;
  };
  const std::string shownFolder = (folder.path() / "").string();

  ASSERT_TRUE(runHandler(s, "AboutReadmeClick"));
  ASSERT_TRUE(runHandler(s, "AboutTextClick"));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].text, "Readme.txt Files not found\r\n" + shownFolder);
  EXPECT_EQ(host.messages[1].text, "About.txt Files not found\r\n" + shownFolder);
  EXPECT_TRUE(documentsOpened.empty());

  std::ofstream(folder.path() / "Readme.txt") << "hello";
  std::ofstream(folder.path() / "About.txt") << "hello";
  ASSERT_TRUE(runHandler(s, "AboutReadmeClick"));
  ASSERT_TRUE(runHandler(s, "AboutTextClick"));
  // The count stays at 2, so no new messages once the files exist.
  EXPECT_EQ(host.messages.size(), 2u);
  ASSERT_EQ(documentsOpened.size(), 2u);
  EXPECT_EQ(documentsOpened[0], folder.path() / "Readme.txt");
  EXPECT_EQ(documentsOpened[1], folder.path() / "About.txt");

  ASSERT_TRUE(runHandler(s, "AboutHelpClick"));
  EXPECT_EQ(host.helpTopics, std::vector<int>{222});
}

}  // namespace
}  // namespace vorlane
