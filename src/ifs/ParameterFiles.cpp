/*
 * Reads and writes the small parameter files along one path: fileExists decides whether a missing
 * file is silently nothing, readStart fetches at most a fixed number of bytes from a regular file,
 * and the public readers then check those bytes against the expected line count or record size.
 * Every failure goes through reportFailure, which joins a heading, the path and the reason into
 * one message for the host with the "Open Error" caption. Writers hand the whole text to
 * writeWholeFile and report its error the same way. chooseParameterFile wraps the host's file
 * dialog and filters its answer by extension.
 */
#include "ifs/ParameterFiles.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/FileNames.h"
#include "core/Host.h"
#include "core/NumberText.h"
#include "core/Session.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

// Parameter files are a few hundred bytes; more than this is not read.
constexpr std::size_t kLongestTextFile = 64 * 1024;

constexpr const char* kOpenError = "Open Error";

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The heading and the file are separated by CR LF, so the message shows them on two lines.
void reportFailure(Session& s, std::string_view what, const fs::path& file,
                   std::string_view reason) {
  std::string text(what);
  text += "\r\n";
  text += file.string();
  text += ": ";
  text += reason;
  s.host.failure(text, kOpenError);
}

void reportReadFailure(Session& s, const fs::path& file, std::string_view reason) {
  reportFailure(s, "Failed reading Record File", file, reason);
}

bool fileExists(const fs::path& file) {
  // An empty path counts as missing, and so does any path whose check fails, since the error code
  // is dropped rather than reported.
  std::error_code ec;
  return !file.empty() && fs::exists(file, ec);
}

// Up to `limit` bytes from the start of the file; false with the system's reason.
bool readStart(const fs::path& file, std::size_t limit, std::string& bytes, std::string& reason) {
  // Regular files only: a FIFO or device would block the program or never end.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    reason = "not a regular file";
    return false;
  }
  // Cleared so that the errno read after a failed fopen or fread comes from that call and not from
  // an earlier one.
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  if (!in) {
    reason = systemErrorText(errno);
    return false;
  }
  // Sized to the limit, then cut to what fread delivered; a short read at end of file is not an
  // error, only ferror is.
  bytes.resize(limit);
  const std::size_t got = std::fread(bytes.data(), 1, limit, in.get());
  if (std::ferror(in.get()) != 0) {
    // EIO is reported when the stream failed without setting errno.
    reason = systemErrorText(errno != 0 ? errno : EIO);
    return false;
  }
  bytes.resize(got);
  return true;
}

// The lines of the text, each without its CR LF or LF; a last line without an end counts
// when it is not empty.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // Example: "a\r\nb" gives "a" then "b"; "a\n" gives only "a", because the text is empty
    // afterwards; "\n\n" gives two empty lines.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool reportWrite(Session& s, const fs::path& file, std::string_view bytes) {
  const WriteResult written = writeWholeFile(file, bytes);
  if (!written.ok) reportFailure(s, "Failed writing Record File", file, written.error);
  return written.ok;
}

}  // namespace

std::optional<std::vector<std::string>> readTextLines(Session& s, const fs::path& file,
                                                      std::size_t count, std::string_view kind) {
  if (!fileExists(file)) return std::nullopt;
  std::string text, reason;
  // Only the first 64 KiB are read, so lines past that point are never seen.
  if (!readStart(file, kLongestTextFile, text, reason)) {
    reportReadFailure(s, file, reason);
    return std::nullopt;
  }
  std::vector<std::string> lines = splitLines(text);
  if (lines.size() < count) {
    reportReadFailure(s, file,
                      "it has " + intToText(static_cast<long long>(lines.size())) + " lines, " +
                          std::string(kind) + " has " + intToText(static_cast<long long>(count)));
    return std::nullopt;
  }
  // Lines beyond `count` are dropped without a report.
  lines.resize(count);
  return lines;
}

std::optional<std::string> readRecord(Session& s, const fs::path& file, std::size_t size,
                                      std::string_view kind) {
  if (!fileExists(file)) return std::nullopt;
  std::string bytes, reason;
  // One byte more than `size` is asked for, so a longer file is told apart without reading it
  // whole: with size 616, getting 617 bytes means "longer than 616".
  if (!readStart(file, size + 1, bytes, reason)) {
    reportReadFailure(s, file, reason);
    return std::nullopt;
  }
  if (bytes.size() != size) {
    const std::string found = bytes.size() > size
                                  ? "it is longer than " + intToText(static_cast<long long>(size))
                                  : "it has " + intToText(static_cast<long long>(bytes.size()));
    reportReadFailure(s, file,
                      found + " bytes, " + std::string(kind) + " has exactly " +
                          intToText(static_cast<long long>(size)));
    return std::nullopt;
  }
  return bytes;
}

bool writeTextLines(Session& s, const fs::path& file, const std::vector<std::string>& lines) {
  std::string text;
  // Each line, the last included, ends with CR LF; an empty list writes an empty file.
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return reportWrite(s, file, text);
}

bool writeRecord(Session& s, const fs::path& file, std::string_view bytes) {
  return reportWrite(s, file, bytes);
}

std::optional<fs::path> chooseParameterFile(Session& s, bool forSaving,
                                            const ParameterFileDialog& dialog,
                                            const std::string& proposedName) {
  FileDialogRequest request;
  request.kind = forSaving ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open;
  request.title = forSaving ? "Vista List:  *.VL" : "Vista List: *.VL";
  request.filter = dialog.filter;
  request.fileName = proposedName;
  request.initialFolder = s.state.documentFolder;
  request.defaultExtension = dialog.defaultExtension;
  // Opening requires an existing file; saving asks before replacing one.
  request.mustExist = !forSaving;
  request.promptOverwrite = forSaving;
  const std::vector<fs::path> chosen = s.host.fileDialog(request);
  if (chosen.empty()) return std::nullopt;
  // Only the first chosen file counts, and the comparison is exact, so entries of `accepted` must
  // be upper-case with their dot; an empty `accepted` list refuses every choice.
  const std::string extension = upperExtension(chosen.front());
  for (const std::string& accepted : dialog.accepted)
    if (extension == accepted) return chosen.front();
  return std::nullopt;
}

}  // namespace vorlane
