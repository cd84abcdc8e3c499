#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "mainwindow/Startup.h"
#include "program/ProgramRegistry.h"
#include "support/TestHost.h"

namespace vorlane::testing {

// A test host that also records the windows shown and hidden and answers the font dialog.
class WindowHost : public TestHost {
 public:
  std::vector<std::string> shown, hidden;
  std::optional<Font> fontAnswer;
  void showWindow(std::string_view w) override { shown.emplace_back(w); }
  void hideWindow(std::string_view w) override { hidden.emplace_back(w); }
  std::optional<Font> fontDialog(const Font&) override { return fontAnswer; }
};

// One run of the desktop program over a program folder: the main window's creation steps
// with the settings file.
struct ProgramRun {
  explicit ProgramRun(const std::filesystem::path& folder) {
    s.state.ProgramFolder = s.state.shippedFolder = s.state.documentFolder = folder / "";
    MainFormCreate(s, true);
  }
  void run(std::string_view handler) { ASSERT_TRUE(runHandler(s, handler)) << handler; }
  bool checked(std::string_view name) const { return s.controls.checked(name); }

  WindowHost host;
  Session s{host, programRegistry()};
};

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Program runs in a fresh folder that is both the program's folder and the current folder.
class SettingsRuns : public ::testing::Test {
 protected:
  std::unique_ptr<ProgramRun> start() { return std::make_unique<ProgramRun>(folder.path()); }
  std::filesystem::path settingsFile() const { return folder.path() / "FRACTALS.KVZ"; }

  TempFolder folder;
};

}  // namespace vorlane::testing
