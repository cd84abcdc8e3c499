#include "fractals/RecorderCommands.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/ErrorReport.h"
#include "core/Session.h"

namespace vorlane {

namespace {

constexpr const char* kMemo = "Memo1";
constexpr const char* kRecordFilter =
    "All|*.*|BMP (*.BMP)|*.BMP|Record (*.RCD)|*.RCD|Temp (*.TMP)|*.TMP|Text (*.TXT)|*.TXT|"
    "RTF (*.RTF)|*.RTF";
constexpr const char* kSaveFilter =
    "All|*.*|BMP (*.BMP)|*,BMP|Record (*.RCD)|*.RCD|Temp (*.TMP)|*.TMP|Text (*.TXT)|*.TXT|"
    "RTF (*.RTF)|*.RTF";

std::vector<std::filesystem::path> chooseFile(Session& s, FileDialogRequest::Kind kind,
                                              const char* filter) {
  FileDialogRequest request;
  request.kind = kind;
  request.filter = filter;
  request.mustExist = kind == FileDialogRequest::Kind::Open;
  request.promptOverwrite = kind == FileDialogRequest::Kind::Save;
  return s.host.fileDialog(request);
}

void reportFileError(Session& s, const std::filesystem::path& file) {
  generalErrorReport(s.host, file.string() + ": " + std::strerror(errno));
}

}  // namespace

void RecordOpenerClick(Session& s) {
  const auto chosen = chooseFile(s, FileDialogRequest::Kind::Open, kRecordFilter);
  if (chosen.empty()) return;
  std::ifstream in(chosen.front(), std::ios::binary);
  if (!in) return reportFileError(s, chosen.front());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  if (in.bad()) return reportFileError(s, chosen.front());
  s.controls.setLines(kMemo, std::move(lines));
}

void RecordSaverClick(Session& s) {
  const auto chosen = chooseFile(s, FileDialogRequest::Kind::Save, kSaveFilter);
  if (chosen.empty()) return;
  std::ofstream out(chosen.front(), std::ios::binary | std::ios::trunc);
  for (const std::string& line : s.controls.lines(kMemo)) out << line << "\r\n";
  out.close();
  if (!out) reportFileError(s, chosen.front());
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
