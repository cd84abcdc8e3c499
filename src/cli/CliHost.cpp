/*
 * Implements the command-line Host: instead of windows, it writes messages and panels to stderr
 * and draws every dialog answer from queues the script fills. Waits and click-to-stop loops are
 * answered through ImageMouseUp on the attached session, so attach must come before any run that
 * waits; without a session, clicks and view writes are skipped. A print job collects pictures into
 * one PDF page, which is written at endPrintDocument.
 */
#include "cli/CliHost.h"

#include "cli/ViewNames.h"

#include <cstdio>
#include <iostream>

#include "core/BmpFile.h"
#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "fractals/EscapeTimeRun.h"
#include "mainwindow/PictureMouse.h"

namespace vorlane {

namespace {

// Message texts carry CR LF line breaks; the terminal wants plain ones.
std::string plainLines(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

}  // namespace

CliHost::CliHost() : clock_(std::make_unique<SystemClock>()) {}

void CliHost::processEvents() {}

void CliHost::stopPoint(StopPoint point) {
  // A wait for a click first writes the current picture when a view pattern is set, then clicks at
  // once.
  if (point == StopPoint::Wait) {
    writeView();
    clickPicture();
    return;
  }
  // Every other stop point counts as one round of a loop; with stepLimit 100000, the 100000th call
  // clicks and the count restarts from zero.
  if (++rounds_ >= stepLimit) {
    rounds_ = 0;
    clickPicture();
  }
}

// A key pressed in the Fractals window while the run processes events at this column.
void CliHost::checkpoint(std::string_view loop, long long step) {
  // Only the loop named kColumnCheckpoint counts; the key goes through the same handler as --key.
  if (session_ != nullptr && loop == kColumnCheckpoint && step == stopAtColumn)
    runHandler(*session_, "FormKeyDown");
}

void CliHost::clickPicture() {
  if (session_ != nullptr) ImageMouseUp(*session_, 0, 0);
}

void CliHost::writeView() {
  if (everyViewPattern.empty() || session_ == nullptr) return;
  // Views are numbered from 1 in the order they are written.
  const std::string name = viewName(everyViewPattern, ++viewsWritten_).value_or("");
  const WriteResult r = writeBmp(name, session_->ImageSurface);
  // A failed write is reported, but the run goes on.
  if (!r.ok) std::cerr << "vorlane-render: " << name << ": " << r.error << "\n";
}

void CliHost::message(std::string_view text, std::string_view caption) {
  std::cerr << "[" << caption << "] " << plainLines(text) << "\n";
}

Answer CliHost::ask(std::string_view text, std::string_view caption, Buttons buttons) {
  message(text, caption);
  if (!questionAnswers.empty()) {
    const Answer a = questionAnswers.front();
    questionAnswers.pop_front();
    return a;
  }
  // With no queued answer, the question gets the affirmative reply for its buttons: Ok where Ok is
  // offered, otherwise Yes.
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

void CliHost::setHiddenFX(std::string_view text) {
  if (verbose) std::cerr << "HiddenFX: " << text << "\n";
}

void CliHost::setMousePanel(std::string_view text) {
  if (verbose) std::cerr << "MousePanel: " << text << "\n";
}

void CliHost::setHintPanel(std::string_view text) {
  if (verbose) std::cerr << "HintPanel: " << text << "\n";
}

std::vector<std::filesystem::path> CliHost::fileDialog(const FileDialogRequest& request) {
  if (dialogAnswers.empty()) {
    std::cerr << "vorlane-render: no --dialog answer for \"" << request.title << "\": cancelled\n";
    // An empty list stands for a cancelled dialog.
    return {};
  }
  auto answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  return answer;
}

std::optional<Colour> CliHost::colourDialog(Colour) {
  if (colourAnswers.empty()) return std::nullopt;
  const Colour c = colourAnswers.front();
  colourAnswers.pop_front();
  return c;
}

std::optional<Font> CliHost::fontDialog(const Font&) {
  if (fontAnswers.empty()) return std::nullopt;
  const Font f = fontAnswers.front();
  fontAnswers.pop_front();
  return f;
}

std::optional<Size> CliHost::clipboardBitmapSize() {
  if (!clipboard) return std::nullopt;
  return Size{clipboard->width(), clipboard->height()};
}

bool CliHost::clipboardBitmap(Raster& into) {
  if (!clipboard) return false;
  into.assign(*clipboard);
  return true;
}

// The print dialog is answered with a PDF file; the page is the printer's.
PrintDocument CliHost::beginPrintDocument() {
  if (printAnswers.empty()) {
    std::cerr << "vorlane-render: no --print-to answer for the print dialog: cancelled\n";
    // The default-built document stands for the cancelled dialog.
    return {};
  }
  printFile_ = printAnswers.front();
  printAnswers.pop_front();
  // Each document starts a fresh page at the printer's size and resolution, with no pictures.
  printed_ = PdfPage{printerPage, printerDotsPerInch, {}};
  return {true, printerPage, {}};
}

void CliHost::printPicture(const Raster& picture, const Rect& dest) {
  if (!picture.empty()) printed_.pictures.push_back({picture, dest});
}

WriteResult CliHost::endPrintDocument() {
  WriteResult r = writePdf(printFile_, printed_);
  if (!r.ok) r.error = printFile_.string() + ": " + r.error;
  // Cleared whether or not the write succeeded.
  printed_ = {};
  return r;
}

void CliHost::printSetupDialog() {
  if (verbose)
    std::cerr << "printer: " << printerPage.width << " x " << printerPage.height << " at "
              << printerDotsPerInch << " dpi\n";
}

void CliHost::openMedia(const std::filesystem::path& file) {
  std::cerr << "vorlane-render: " << file.string()
            << ": the media player needs the desktop program\n";
}

void CliHost::showHelp(int topic) {
  if (verbose) std::cerr << "help topic " << topic << "\n";
}

}  // namespace vorlane
