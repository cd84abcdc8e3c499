#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Host.h"
#include "core/PdfFile.h"
#include "core/Raster.h"

namespace vorlane {

struct Session;

// The host of the command-line renderer: messages go to stderr, dialogs and questions are
// answered from the script, a wait for a click on the picture is answered at once by a
// simulated click, and a loop that runs until the picture is clicked gets its click after a
// given number of rounds.
class CliHost : public Host {
 public:
  CliHost();

  void attach(Session& session) { session_ = &session; }

  // Script answers.
  std::deque<std::vector<std::filesystem::path>> dialogAnswers;
  std::deque<Answer> questionAnswers;
  std::deque<Colour> colourAnswers;
  std::deque<Font> fontAnswers;
  // The PDF files that answer the next print dialogs, and the printer's page in its pixels
  // (A4 at 600 dots per inch unless the script says otherwise).
  std::deque<std::filesystem::path> printAnswers;
  Size printerPage{4960, 7016};
  int printerDotsPerInch = 600;
  // What the clipboard holds: a bitmap or nothing.
  std::optional<Raster> clipboard;
  long long stepLimit = 100000;  // rounds before a click ends a loop that waits for one
  std::string everyViewPattern;  // printf pattern for a picture written at every wait
  int stopAtColumn = -1;         // a key pressed in the Fractals window at this column
  bool verbose = false;
  void pinClock(TimeOfDay t) { clock_ = std::make_unique<FixedClock>(t); }

  void processEvents() override;
  void stopPoint(StopPoint point) override;
  void checkpoint(std::string_view loop, long long step) override;
  void message(std::string_view text, std::string_view caption) override;
  Answer ask(std::string_view text, std::string_view caption, Buttons buttons) override;
  void setHiddenFX(std::string_view text) override;
  void setMousePanel(std::string_view text) override;
  void setHintPanel(std::string_view text) override;
  void setProgress(bool, int) override {}
  void beep(int, int) override {}
  void playSoundFile(const std::filesystem::path&) override {}
  std::vector<std::filesystem::path> fileDialog(const FileDialogRequest& request) override;
  std::optional<Colour> colourDialog(Colour initial) override;
  std::optional<Font> fontDialog(const Font& initial) override;
  bool clipboardHasBitmap() override { return clipboard.has_value(); }
  std::optional<Size> clipboardBitmapSize() override;
  bool clipboardBitmap(Raster& into) override;
  void setClipboardBitmap(const Raster& bitmap) override { clipboard = bitmap; }
  void copyTextToClipboard(std::string_view) override { clipboard.reset(); }
  PrintDocument beginPrintDocument() override;
  void printPicture(const Raster& picture, const Rect& dest) override;
  WriteResult endPrintDocument() override;
  void printSetupDialog() override;
  void showHelp(int topic) override;
  void openMedia(const std::filesystem::path& file) override;
  Clock& clock() override { return *clock_; }

 private:
  void clickPicture();
  void writeView();

  Session* session_ = nullptr;
  std::unique_ptr<Clock> clock_;
  std::filesystem::path printFile_;  // the document being printed
  PdfPage printed_;
  long long rounds_ = 0;
  int viewsWritten_ = 0;
};

}  // namespace vorlane
