/*
 * Helpers shared by the colour tests: raw byte reading and writing, palette file bytes built from
 * a list of colours, and a gtest fixture that gives each test a Session built over a TempFolder
 * and a TestHost, with default settings applied.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "colours/ColourCommands.h"
#include "colours/ColourMenuItems.h"
#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/Settings.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads the stream to its end; if the file cannot be opened the stream yields no characters and
  // the result is empty.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of this statement, so the bytes are on
  // disk when the call returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Palette file bytes: each colour as 32-bit little-endian 0x00BBGGRR.
template <typename Colours>
std::string paletteBytes(const Colours& colours) {
  std::string bytes;
  for (Colour c : colours)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(c >> shift));
  return bytes;
}

// A session in a fresh current folder with the default colour sets in force.
class ColourSession : public ::testing::Test {
 protected:
  ColourSession() {
    // Joining an empty component gives the folder path a trailing separator.
    s.state.ProgramFolder = folder.path() / "";
    DefaultSettings(s);
  }
  // ASSERT_TRUE returns only from this helper, so the calling test goes on after a failed handler;
  // the handler name is added to the failure message.
  void run(std::string_view handler) { ASSERT_TRUE(runHandler(s, handler)) << handler; }
  bool checked(std::string_view item) const { return s.controls.checked(item); }

  TempFolder folder;
  TestHost host;
  // Members initialise in declaration order, so folder and host exist before the session that uses
  // host is built, and the session is destroyed first.
  Session s{host, registryOf<registerMainWindow, registerColourCommands>()};
};

}  // namespace vorlane::testing
