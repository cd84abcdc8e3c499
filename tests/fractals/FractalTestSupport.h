#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "fractals/BlanketCommands.h"
#include "fractals/EscapeTimeRun.h"
#include "fractals/FractalCommands.h"
#include "fractals/FractalPages.h"
#include "fractals/FractalState.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

// Colour sets in which every entry, and the background, can be told apart.
inline Colour entry16(int i) {
  return composeColour(10 + i, 20 + i, 30 + i);
}
inline Colour entry256(int i) {
  return composeColour(i, 255 - i, 77);
}
inline constexpr Colour kBackground = 0x0000FF;  // pure red

inline void useDistinctColours(Session& s) {
  for (int i = 0; i < 16; ++i) s.state.Colors16.setEntry(i, entry16(i));
  for (int i = 0; i < 256; ++i) s.state.Colors256.setEntry(i, entry256(i));
  s.state.BackgroundColor = kBackground;
}

inline void setPictureSize(Session& s, int width, int height) {
  s.state.ImageWidth = width;
  s.state.ImageHeight = height;
  s.ImageSurface.setSize(width, height);
  s.BackupBitmap.setSize(width, height);
}

// The recording host with a key that can be pressed in the Fractals window during a run.
class RunHost : public TestHost {
 public:
  Session* session = nullptr;
  int keyAtColumn = -1;       // pressed while this column lets events be processed
  bool keyOnMessage = false;  // pressed while a message is shown
  std::vector<std::vector<std::string>> printed;
  std::function<void(std::string_view loop, long long step)> onCheckpoint;

  void checkpoint(std::string_view loop, long long step) override {
    if (loop == kColumnCheckpoint && step == keyAtColumn) runHandler(*session, "FormKeyDown");
    if (onCheckpoint) onCheckpoint(loop, step);
  }
  void message(std::string_view text, std::string_view caption) override {
    TestHost::message(text, caption);
    if (keyOnMessage) runHandler(*session, "FormKeyDown");
  }
  bool printText(const std::vector<std::string>& lines) override {
    printed.push_back(lines);
    return true;
  }
};

// A session over a recording host in a fresh current folder, with a small picture.
struct FractalFixture {
  TempFolder folder;
  RunHost host;
  Session s{
      host,
      registryOf<registerFractalWindowPages, registerFractalCommands, registerBlanketCommands>()};
  explicit FractalFixture(int width = 32, int height = 24, int threads = 1) {
    useDistinctColours(s);
    setPictureSize(s, width, height);
    fractalState(s).threads = threads;
    host.session = &s;
  }
  void run(const char* handler) { runHandler(s, handler); }
  void set(const std::string& control, const std::string& text) {
    s.controls.setText(control, text);
  }
  void mode(const char* page, int index) {
    s.controls.setIndex(std::string(page) + "SetRG", index);
  }
  void scheme(const char* page, int index) {
    s.controls.setIndex(std::string(page) + "ColorRG", index);
  }
  std::uintmax_t sizeOf(const std::string& file) const {
    std::error_code ec;
    const auto n = std::filesystem::file_size(file, ec);
    return ec ? 0 : n;
  }
  bool exists(const std::string& file) const { return std::filesystem::exists(file); }
};

}  // namespace vorlane::testing
