#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorlane {

struct Session;

// Vista list files (".vlz"): the list's lines as text, each ended by CR LF (read with CR LF
// or LF ends).

// Larger files are refused: far more than any list a person composes.
inline constexpr std::uintmax_t kLongestVistaList = 32u << 20;

// The file's lines; nothing after the program's error report when it cannot be read or is
// too large.
std::optional<std::vector<std::string>> readVistaList(Session& s,
                                                      const std::filesystem::path& file);
// Replaces the file whole; false after an error report naming the file.
bool writeVistaList(Session& s, const std::filesystem::path& file,
                    const std::vector<std::string>& lines);

std::string joinVistaLines(const std::vector<std::string>& lines);
std::vector<std::string> splitVistaText(std::string_view text);

}  // namespace vorlane
