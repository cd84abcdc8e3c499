// Where a copy of the program finds its shipped files and keeps its own: beside itself when it
// runs from its own folder, in the data and configuration folders when it is installed.
#include "core/ProgramFolders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestHost.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

class ProgramFoldersTest : public ::testing::Test {
 protected:
  testing::TempFolder root;
  fs::path bin = root.path() / "prefix" / "bin";
  fs::path data = root.path() / "prefix" / "share" / "vorlane";
  fs::path start = root.path() / "pictures";
  fs::path config = root.path() / "config";

  ProgramFoldersTest() {
    fs::create_directories(bin);
    fs::create_directories(start);
  }
  static void ship(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "FRACTAL.HLP") << "help";
  }
};

TEST_F(ProgramFoldersTest, AWritableCopyKeepsEverythingBesideItself) {
  ship(bin);
  ship(data);  // its own help file wins over an installed one
  const ProgramFolders f = locateProgramFolders(bin, start, config);
  EXPECT_EQ(f.program, bin / "");
  EXPECT_EQ(f.shipped, bin / "");
  EXPECT_EQ(f.documents, bin / "");
  EXPECT_FALSE(fs::exists(config / "vorlane"));
}

TEST_F(ProgramFoldersTest, AnInstalledCopyReadsTheDataFolderAndWritesTheConfigurationFolder) {
  ship(data);
  const ProgramFolders f = locateProgramFolders(bin / "", start, config);
  EXPECT_EQ(f.shipped, data / "");
  EXPECT_EQ(f.program, config / "vorlane" / "");
  EXPECT_EQ(f.documents, start / "");
  EXPECT_TRUE(fs::is_directory(config / "vorlane"));
}

TEST_F(ProgramFoldersTest, AnInstalledCopyWithoutAConfigurationFolderWritesBesideItself) {
  ship(data);
  const ProgramFolders f = locateProgramFolders(bin, start, {});
  EXPECT_EQ(f.shipped, data / "");
  EXPECT_EQ(f.program, bin / "");
  EXPECT_EQ(f.documents, start / "");
}

TEST_F(ProgramFoldersTest, ACopyWithoutHelpAnywhereStillRunsFromItsFolder) {
  const ProgramFolders f = locateProgramFolders(bin, start, config);
  EXPECT_EQ(f.program, bin / "");
  EXPECT_EQ(f.shipped, bin / "");
}

}  // namespace
}  // namespace vorlane
