/*
 * Implements the Host interface for benchmark sessions with no window: every question is answered
 * Yes, file and colour dialogs come back empty as if cancelled, and the other calls do nothing, so
 * a run never waits on a user.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "core/Host.h"

namespace vorlane::bench {

// A host that shows nothing and answers nothing: the run frame's own cost only.
class BenchHost : public Host {
 public:
  // Holds each message's text in arrival order; the second argument is not kept.
  std::vector<std::string> messages;
  void processEvents() override {}
  void message(std::string_view text, std::string_view) override { messages.emplace_back(text); }
  Answer ask(std::string_view, std::string_view, Buttons) override { return Answer::Yes; }
  void setHiddenFX(std::string_view) override {}
  void setMousePanel(std::string_view) override {}
  void setHintPanel(std::string_view) override {}
  void setProgress(bool, int) override {}
  void beep(int, int) override {}
  void playSoundFile(const std::filesystem::path&) override {}
  std::vector<std::filesystem::path> fileDialog(const FileDialogRequest&) override { return {}; }
  std::optional<Colour> colourDialog(Colour) override { return std::nullopt; }
  Clock& clock() override { return clock_; }

 private:
  SystemClock clock_;
};

}  // namespace vorlane::bench
