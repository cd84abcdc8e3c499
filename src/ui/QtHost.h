/*
 * Declares QtHost, the Qt implementation of Host. It holds pointers that it does not own to the
 * session and the windows, both set by attach. It also holds a system clock, the flag that makes
 * the next event pump wait, the depth of busy cursors, and the printer and painter that stay in
 * use between beginPrintDocument and endPrintDocument.
 */
#pragma once

#include <QPainter>
#include <memory>

#include "core/Host.h"

class QPrinter;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ProgramWindows;
class TMainForm;

// The host of the desktop program: the real event loop, message boxes, dialogs, panels.
class QtHost : public Host {
 public:
  QtHost();
  ~QtHost() override;

  void attach(Session& session, ProgramWindows& windows);

  void processEvents() override;
  // Records only whether the next processEvents should block; any other stop point clears the
  // flag.
  void stopPoint(StopPoint point) override { waitingForClick_ = point == StopPoint::Wait; }
  void message(std::string_view text, std::string_view caption) override;
  Answer ask(std::string_view text, std::string_view caption, Buttons buttons) override;
  void setHiddenFX(std::string_view text) override;
  void setMousePanel(std::string_view text) override;
  void setHintPanel(std::string_view text) override;
  void setProgress(bool visible, int position) override;
  void setMainTitle(std::string_view text) override;
  void busyCursor(bool on) override;
  void bringMainWindowForward() override;
  void showWindow(std::string_view className) override;
  void hideWindow(std::string_view className) override;
  void closeMainWindow() override;
  void pictureChanged() override;
  Size scrollBoxSize() override;
  void beep(int hz, int ms) override;
  void playSoundFile(const std::filesystem::path& file) override;
  std::vector<std::filesystem::path> fileDialog(const FileDialogRequest& request) override;
  std::optional<Colour> colourDialog(Colour initial) override;
  std::optional<Font> fontDialog(const Font& initial) override;
  bool jpegOptions() override;
  void openMedia(const std::filesystem::path& file) override;
  void showHelp(int topic) override;
  void copyTextToClipboard(std::string_view text) override;
  bool printText(const std::vector<std::string>& lines) override;
  bool clipboardHasBitmap() override;
  std::optional<Size> clipboardBitmapSize() override;
  bool clipboardBitmap(Raster& into) override;
  void setClipboardBitmap(const Raster& bitmap) override;
  PrintDocument beginPrintDocument() override;
  void printPicture(const Raster& picture, const Rect& dest) override;
  WriteResult endPrintDocument() override;
  void printSetupDialog() override;
  // The printer that printing and the setup dialog use, kept for the whole run.
  QPrinter& printer();
  Clock& clock() override { return clock_; }

 private:
  void throwIfQuitting() const;
  TMainForm* mainWindow() const;

  // Both null until attach; throwIfQuitting does nothing while session_ is null.
  Session* session_ = nullptr;
  ProgramWindows* windows_ = nullptr;
  SystemClock clock_;
  bool waitingForClick_ = false;
  int busyDepth_ = 0;
  // Null until printer() is first called.
  std::unique_ptr<QPrinter> printer_;
  // Active from a successful beginPrintDocument until endPrintDocument.
  QPainter printPainter_;
};

}  // namespace vorlane::ui
