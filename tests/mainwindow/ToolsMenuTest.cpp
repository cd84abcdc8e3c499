// The Tools menu starts programs that exist, with their folder as working folder, and tells
// of those that do not; the help commands open the search and the topic on using help.
#include "mainwindow/ToolsMenu.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/DesktopLink.h"
#include "core/Dispatch.h"
#include "core/HelpTopics.h"
#include "core/Session.h"
#include "mainwindow/MainWindowCommands.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

// Replaces the desktop link's callbacks with recorders, so no program or help search really
// starts.
struct ToolsMenu : ::testing::Test {
  testing::TempFolder folder;
  testing::TestHost host;
  Session s{host, testing::registryOf<registerMainWindow>()};
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> programsStarted;
  std::vector<std::string> helpSearches;

  ToolsMenu() {
    DesktopLink& desktop = desktopLink(s);
    // Records the program and its working folder, then reports success.
    desktop.startProgram = [this](const std::filesystem::path& program,
                                  const std::filesystem::path& folder) {
      programsStarted.emplace_back(program, folder);
      return true;
    };
    desktop.searchHelp = [this](std::string_view keyword) { helpSearches.emplace_back(keyword); };
  }
};

TEST_F(ToolsMenu, LoadedStartsAnExistingFileInItsOwnFolder) {
  // Shell characters in the name must reach startProgram unchanged as one path.
  const std::filesystem::path program = folder.path() / "my tool; $(rm -rf ~) & 'x'";
  // The file must exist to be started; its contents are never run here.
  std::ofstream(program) << "#!/bin/sh\n";
  s.state.LoadedProgramPath = program.string();
  ASSERT_TRUE(runHandler(s, "LoadedProgramClick"));
  EXPECT_TRUE(host.messages.empty());
  ASSERT_EQ(programsStarted.size(), 1u);
  EXPECT_EQ(programsStarted[0].first, program);
  // The working folder is the program file's own folder.
  EXPECT_EQ(programsStarted[0].second, folder.path());
}

TEST_F(ToolsMenu, ABareNameIsTheFileInTheCurrentFolder) {
  std::ofstream("sh") << "#!/bin/sh\n";  // never /bin/sh from the PATH
  s.state.LoadedProgramPath = "sh";
  ASSERT_TRUE(runHandler(s, "LoadedProgramClick"));
  ASSERT_EQ(programsStarted.size(), 1u);
  // A bare name becomes the absolute path in the current folder.
  EXPECT_EQ(programsStarted[0].first, std::filesystem::current_path() / "sh");
  EXPECT_EQ(programsStarted[0].second, std::filesystem::current_path());
}

TEST_F(ToolsMenu, AMissingProgramIsNamedAndNotStarted) {
  // A bare name that is absent, a missing file, an empty path and a folder.
  const std::string missing[] = {"ProName.exe", (folder.path() / "gone").string(), "",
                                 folder.path().string()};  // a folder is no program
  for (const std::string& path : missing) {
    host.messages.clear();
    s.state.LoadedProgramPath = path;
    ASSERT_TRUE(runHandler(s, "LoadedProgramClick"));
    ASSERT_EQ(host.messages.size(), 1u) << path;
    // The message holds the path exactly as it was given, after a CRLF.
    EXPECT_EQ(host.messages[0].text, "Program not found\r\n" + path);
  }
  EXPECT_TRUE(programsStarted.empty());
}

TEST_F(ToolsMenu, CompanionsStartFromTheirFolderOrTellTheirPath) {
  const Registry& r = s.registry;
  // A companion without a handler must have its item disabled; one with a handler must have it
  // enabled and either start from its folder or report its full path.
  for (const CompanionProgram& entry : kCompanionPrograms) {
    if (entry.handlerName.empty()) {
      EXPECT_FALSE(s.controls.enabled(entry.itemName)) << entry.caption;
      continue;
    }
    ASSERT_TRUE(r.runs(entry.handlerName)) << entry.caption;
    EXPECT_TRUE(s.controls.enabled(entry.itemName)) << entry.caption;
    host.messages.clear();
    programsStarted.clear();
    ASSERT_TRUE(runHandler(s, entry.handlerName));
    const std::filesystem::path program = std::filesystem::path(entry.folder) / entry.programFile;
    // Which branch runs depends on whether the companion is installed where the test runs.
    if (std::filesystem::exists(program)) {
      ASSERT_EQ(programsStarted.size(), 1u);
      EXPECT_EQ(programsStarted[0].second, std::filesystem::path(entry.folder));
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, "Program not found\r\n" + program.string());
    }
  }
}

TEST_F(ToolsMenu, HoldsTwoGroupsOfCompanionsAndTheLoadedProgram) {
  const MenuItemDef menu = toolsMenu();
  // The three extra items are the two separators and the LoadedProgram item.
  ASSERT_EQ(menu.items.size(), std::size(kCompanionPrograms) + 3);  // two separators
  EXPECT_TRUE(menu.items[kSecondCompanionGroup].separator);
  EXPECT_EQ(menu.items[kSecondCompanionGroup + 1].handler, "");  // the disabled heading
  EXPECT_EQ(menu.items.back().name, "LoadedProgram");
  EXPECT_EQ(menu.items.back().handler, "LoadedProgramClick");
}

TEST_F(ToolsMenu, WithoutTheDesktopNothingStarts) {
  std::ofstream(folder.path() / "tool") << "#!/bin/sh\n";
  s.state.LoadedProgramPath = (folder.path() / "tool").string();
  // An empty DesktopLink leaves both callbacks unset.
  desktopLink(s) = {};
  ASSERT_TRUE(runHandler(s, "LoadedProgramClick"));
  ASSERT_TRUE(runHandler(s, "HelpSearchClick"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(host.messages[0].text.ends_with("needs the desktop program"));
}

TEST_F(ToolsMenu, HelpSearchStartsEmptyAndHowToUseHasItsTopic) {
  ASSERT_TRUE(runHandler(s, "HelpSearchClick"));
  ASSERT_TRUE(runHandler(s, "HelpHowToUseClick"));
  ASSERT_TRUE(runHandler(s, "HelpContentsClick"));
  // The search opens with an empty keyword.
  EXPECT_EQ(helpSearches, std::vector<std::string>{""});
  // How to Use opens its own topic and Contents opens topic 0; neither starts a search.
  EXPECT_EQ(host.helpTopics, (std::vector<int>{kHowToUseHelpTopic, 0}));
}

}  // namespace
}  // namespace vorlane
