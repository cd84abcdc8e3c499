/*
 * Provides TestHost, a Host that appends whatever it is asked to show to public vectors and
 * counters, and answers dialogs by popping from the front of queues, together with TempFolder.
 * Tests fill the answer queues before running the code and read the records afterwards.
 * processEvents counts each call and then runs an optional hook, which tests use to set a stop
 * flag at a chosen round. When a queue is empty, a default answer is used: nothing (cancel) for
 * file, colour and font dialogs, and Ok or Yes for questions.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Host.h"
#include "core/Raster.h"

namespace vorlane::testing {

// A host for engine tests: records what a person would see and answers from queues.
class TestHost : public Host {
 public:
  struct Message {
    std::string text;
    std::string caption;
  };

  std::vector<Message> messages;
  // One entry per call, in the order of the calls.
  std::vector<std::string> hiddenFX, mousePanel, hintPanel, titles;
  std::vector<int> progress;  // positions while visible; -1 when hidden
  std::vector<std::pair<int, int>> beeps;
  std::vector<std::filesystem::path> soundsPlayed;
  std::vector<FileDialogRequest> dialogsShown;
  // Each front entry answers one fileDialog call; an empty entry or an empty queue both mean
  // cancel.
  std::deque<std::vector<std::filesystem::path>> dialogAnswers;  // empty: cancel
  std::deque<Answer> questionAnswers;                            // default: Yes / Ok
  std::deque<std::optional<Colour>> colourAnswers;
  std::vector<int> helpTopics;
  std::string clipboardText;
  // copyTextToClipboard clears this bitmap, while setClipboardBitmap leaves clipboardText as it
  // was.
  std::optional<Raster> clipboard;  // the clipboard's bitmap
  std::deque<std::optional<Font>> fontAnswers;
  std::vector<std::string> windowsShown, windowsHidden;
  // The print dialog's answer: the page of the chosen printer, or none for Cancel.
  std::optional<Size> printerPage;
  struct Printed {
    Raster picture;
    Rect dest;
  };
  std::vector<Printed> printed;
  int printDocumentsEnded = 0;
  int printSetups = 0;
  // Counted before the hook runs, so a hook that compares this with n acts during the n-th call.
  int processEventsCalls = 0;
  // Called from processEvents (for example to simulate a click after some rounds).
  std::function<void()> onProcessEvents;
  // Answers every wait for a picture click at once by setting this flag when non-null.
  std::uint8_t* stopFlagForWaits = nullptr;
  bool jpegAnswer = true;  // OK in the JPEG options dialog
  FixedClock fixedClock{{12, 34, 56, 789}};
  Size scrollBox = kDefaultScrollBoxSize;

  void processEvents() override {
    ++processEventsCalls;
    if (onProcessEvents) onProcessEvents();
  }
  void stopPoint(StopPoint p) override {
    // Only waits set the flag; every other stop point is ignored.
    if (p == StopPoint::Wait && stopFlagForWaits != nullptr) *stopFlagForWaits = 1;
  }
  void message(std::string_view text, std::string_view caption) override {
    messages.push_back({std::string(text), std::string(caption)});
  }
  Answer ask(std::string_view text, std::string_view caption, Buttons buttons) override {
    // Questions are recorded as messages too, so a test that expects no messages also fails if
    // anything was asked.
    messages.push_back({std::string(text), std::string(caption)});
    if (!questionAnswers.empty()) {
      Answer a = questionAnswers.front();
      questionAnswers.pop_front();
      return a;
    }
    // Ok for the Ok and OkCancel button sets, Yes for every other set.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
  }
  void setHiddenFX(std::string_view t) override { hiddenFX.emplace_back(t); }
  void setMousePanel(std::string_view t) override { mousePanel.emplace_back(t); }
  void setHintPanel(std::string_view t) override { hintPanel.emplace_back(t); }
  void setProgress(bool visible, int position) override {
    progress.push_back(visible ? position : -1);
  }
  void setMainTitle(std::string_view t) override { titles.emplace_back(t); }
  Size scrollBoxSize() override { return scrollBox; }
  void beep(int hz, int ms) override { beeps.emplace_back(hz, ms); }
  void playSoundFile(const std::filesystem::path& file) override { soundsPlayed.push_back(file); }
  std::vector<std::filesystem::path> fileDialog(const FileDialogRequest& r) override {
    dialogsShown.push_back(r);
    if (dialogAnswers.empty()) return {};
    auto a = dialogAnswers.front();
    dialogAnswers.pop_front();
    return a;
  }
  std::optional<Colour> colourDialog(Colour) override {
    if (colourAnswers.empty()) return std::nullopt;
    auto a = colourAnswers.front();
    colourAnswers.pop_front();
    return a;
  }
  bool jpegOptions() override { return jpegAnswer; }
  void showHelp(int topic) override { helpTopics.push_back(topic); }
  void copyTextToClipboard(std::string_view t) override {
    clipboardText = std::string(t);
    clipboard.reset();
  }
  std::optional<Font> fontDialog(const Font&) override {
    if (fontAnswers.empty()) return std::nullopt;
    auto a = fontAnswers.front();
    fontAnswers.pop_front();
    return a;
  }
  void showWindow(std::string_view name) override { windowsShown.emplace_back(name); }
  void hideWindow(std::string_view name) override { windowsHidden.emplace_back(name); }
  bool clipboardHasBitmap() override { return clipboard.has_value(); }
  std::optional<Size> clipboardBitmapSize() override {
    if (!clipboard) return std::nullopt;
    return Size{clipboard->width(), clipboard->height()};
  }
  bool clipboardBitmap(Raster& into) override {
    if (!clipboard) return false;
    into.assign(*clipboard);
    return true;
  }
  void setClipboardBitmap(const Raster& bitmap) override { clipboard = bitmap; }
  PrintDocument beginPrintDocument() override {
    // Without a printer page the default PrintDocument comes back, standing for Cancel; otherwise
    // it is true with that page.
    if (!printerPage) return {};
    return {true, *printerPage, {}};
  }
  void printPicture(const Raster& picture, const Rect& dest) override {
    printed.push_back({picture, dest});
  }
  WriteResult endPrintDocument() override {
    ++printDocumentsEnded;
    // Ending a print document always reports success here.
    return {true, {}};
  }
  void printSetupDialog() override { ++printSetups; }
  Clock& clock() override { return fixedClock; }

  bool saw(std::string_view text) const {
    // Needs an exact match of the whole text; captions are not looked at.
    for (const auto& m : messages)
      if (m.text == text) return true;
    return false;
  }
};

// A fresh temporary folder that becomes the current folder for the test's lifetime.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace vorlane::testing
