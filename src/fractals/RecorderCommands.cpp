/*
 * Commands of the Recorder page acting on the memo Memo1. Open lets the person choose an existing
 * file, reads at most kLongestText bytes of it and puts its lines into the memo. Save writes the
 * memo's lines, each followed by CR LF, to the chosen file in one piece. Print and copy pass the
 * lines on to the host; the clipboard text is joined by CR LF with none at the end. Clear empties
 * the memo.
 */
#include "fractals/RecorderCommands.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/AtomicFile.h"
#include "core/ErrorReport.h"
#include "core/RegularFile.h"
#include "core/Session.h"

namespace vorlane {

namespace {

constexpr const char* kMemo = "Memo1";
// The memo shows text files of a few kilobytes; more than this is refused.
constexpr std::size_t kLongestText = 16 * 1024 * 1024;
constexpr const char* kRecordFilter =
    "All|*.*|BMP (*.BMP)|*.BMP|Record (*.RCD)|*.RCD|Temp (*.TMP)|*.TMP|Text (*.TXT)|*.TXT|"
    "RTF (*.RTF)|*.RTF";
constexpr const char* kSaveFilter =
    "All|*.*|BMP (*.BMP)|*,BMP|Record (*.RCD)|*.RCD|Temp (*.TMP)|*.TMP|Text (*.TXT)|*.TXT|"
    "RTF (*.RTF)|*.RTF";

// Open dialogs require an existing file and Save dialogs ask before overwriting. An empty result
// means nothing was chosen, and the callers use only the first path.
std::vector<std::filesystem::path> chooseFile(Session& s, FileDialogRequest::Kind kind,
                                              const char* filter) {
  FileDialogRequest request;
  request.kind = kind;
  request.filter = filter;
  request.mustExist = kind == FileDialogRequest::Kind::Open;
  request.promptOverwrite = kind == FileDialogRequest::Kind::Save;
  return s.host.fileDialog(request);
}

void reportFileError(Session& s, const std::filesystem::path& file, std::string_view reason) {
  generalErrorReport(s.host, fileErrorText(file, reason));
}

// The lines of a text, each without its CR LF or LF.
std::vector<std::string> textLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

void RecordOpenerClick(Session& s) {
  const auto chosen = chooseFile(s, FileDialogRequest::Kind::Open, kRecordFilter);
  if (chosen.empty()) return;
  // A read failure, including a file over kLongestText, is reported together with the file's name.
  const ReadResult read = readRegularFile(chosen.front(), kLongestText);
  if (!read.ok) return reportFileError(s, chosen.front(), read.error);
  s.controls.setLines(kMemo, textLines(read.bytes));
}

void RecordSaverClick(Session& s) {
  const auto chosen = chooseFile(s, FileDialogRequest::Kind::Save, kSaveFilter);
  if (chosen.empty()) return;
  std::string text;
  for (const std::string& line : s.controls.lines(kMemo)) text += line + "\r\n";
  // Written whole: a failure leaves an earlier file of that name as it was.
  const WriteResult written = writeWholeFile(chosen.front(), text);
  if (!written.ok) reportFileError(s, chosen.front(), written.error);
}

void RecordPrintClick(Session& s) {
  s.host.printText(s.controls.lines(kMemo));
}

void FRR_CopyToClipClick(Session& s) {
  std::string text;
  const auto& lines = s.controls.lines(kMemo);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  s.host.copyTextToClipboard(text);
}

void FRRClearMemoClick(Session& s) {
  s.controls.setLines(kMemo, {});
}

}  // namespace vorlane
