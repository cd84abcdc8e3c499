/*
 * Converts vista lists between memo lines and file text. joinVistaLines ends every line with CR
 * LF, and splitVistaText cuts at LF and drops one trailing CR. The read and write functions report
 * failures through the program's error report, naming the file.
 */
#include "vista/VistaListFile.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/ErrorReport.h"
#include "core/Session.h"

namespace vorlane {

namespace fs = std::filesystem;

std::string joinVistaLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> splitVistaText(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // No empty line is produced after a final line end. For example, "a\r\nb\r\n" gives "a" and "b",
  // "a\n\nb" gives "a", "" and "b", and empty text gives no lines.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> readVistaList(Session& s, const fs::path& file) {
  const std::string name = file.string();
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    generalErrorReport(s.host, name + "\r\n" + ec.message());
    return std::nullopt;
  }
  if (size > kLongestVistaList) {
    generalErrorReport(s.host, name + "\r\nis too large for a vista list");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // errno is cleared so that an error left by earlier calls is not reported; if a failed read sets
  // none, EIO is reported.
  errno = 0;
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    const int error = errno != 0 ? errno : EIO;
    generalErrorReport(s.host, name + "\r\n" + systemErrorText(error));
    return std::nullopt;
  }
  return splitVistaText(text);
}

bool writeVistaList(Session& s, const fs::path& file, const std::vector<std::string>& lines) {
  const WriteResult written = writeWholeFile(file, joinVistaLines(lines));
  if (!written.ok) generalErrorReport(s.host, file.string() + "\r\n" + written.error);
  return written.ok;
}

}  // namespace vorlane
