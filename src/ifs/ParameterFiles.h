#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

struct Session;

// Reading and writing the small parameter files of the tree, fern, Sky and Numb pages.
// A file that does not exist is read as nothing, silently. A file that cannot be read, or is
// not of its kind, ends with "Failed reading Record File" (caption "Open Error") naming the
// file and the reason; a file that cannot be written with "Failed writing Record File".

// The first `count` lines (CR LF or LF ends) of a text file; nothing when it does not exist
// or after the report when it cannot be read or has fewer lines.
std::optional<std::vector<std::string>> readTextLines(Session& s, const std::filesystem::path& file,
                                                      std::size_t count, std::string_view kind);
// A binary record of exactly `size` bytes; nothing when the file does not exist or after the
// report when it cannot be read or has another size.
std::optional<std::string> readRecord(Session& s, const std::filesystem::path& file,
                                      std::size_t size, std::string_view kind);

// Lines with CR LF ends; the file is replaced whole or left as it was. False after the report.
bool writeTextLines(Session& s, const std::filesystem::path& file,
                    const std::vector<std::string>& lines);
bool writeRecord(Session& s, const std::filesystem::path& file, std::string_view bytes);

// The open or save dialog of a page's file: the chosen file when its extension, upper-cased,
// is one of `accepted` (e.g. ".VLT"); nothing on cancel or another extension.
struct ParameterFileDialog {
  const char* filter;
  const char* defaultExtension;
  std::vector<std::string> accepted;
};
std::optional<std::filesystem::path> chooseParameterFile(Session& s, bool forSaving,
                                                         const ParameterFileDialog& dialog,
                                                         const std::string& proposedName);

}  // namespace vorlane
