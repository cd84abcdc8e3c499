// Feeds arbitrary settings files to the main window's settings step at start: the first 1608
// bytes are FRACTALS.KVZ (one record, or a shorter file), the rest the annotation font file
// beside it. Whatever the files hold, the program starts with a picture size it can hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../support/TestHost.h"
#include "FuzzFiles.h"
#include "core/Session.h"
#include "mainwindow/Settings.h"
#include "mainwindow/SettingsFont.h"
#include "mainwindow/SettingsRecord.h"
#include "mainwindow/SettingsValues.h"
#include "program/ProgramRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorlane;
  const fuzz::fs::path& folder = fuzz::runFolder("settings");
  // The swatch files are written to the current folder.
  fuzz::fs::current_path(folder);
  const std::size_t record = std::min(size, kSettingsRecordSize);
  fuzz::writeBytes(folder / kSettingsFileName, data, record);
  std::error_code ec;
  fuzz::fs::remove(folder / kFontFileName, ec);
  if (size > record) fuzz::writeBytes(folder / kFontFileName, data + record, size - record);

  testing::TestHost host;
  Session s(host, programRegistry());
  s.state.ProgramFolder = s.state.shippedFolder = s.state.documentFolder = folder / "";
  settingsAtStart(s);
  if (!pictureSizeUsable(s.state.ImageWidth, s.state.ImageHeight) || s.state.ImageWidth <= 0 ||
      s.state.ImageHeight <= 0)
    std::abort();
  return 0;
}
