#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Registry.h"
#include "mainwindow/ProgramVersion.h"

namespace vorlane {

// What the about box shows beside its fixed texts, read once when it is made.
struct AboutValues {
  std::string buildLine;   // "3.0.0  (Build 1)"
  std::string memory;      // total physical memory, "16,318,044 KB"
  std::string memoryLoad;  // "37 %"
  std::string osVersion;   // major and minor version of the kernel, "6.1"
};

struct MemoryStatus {
  std::uint64_t totalKB = 0;
  std::uint64_t availableKB = 0;
};

std::string formatBuildLine(const ProgramVersion& v);
// Digits grouped by thousands with commas, then " KB".
std::string formatKilobytes(std::uint64_t kb);
std::string formatMemoryLoad(int percent);
// The share of the physical memory in use, 0..100.
int memoryLoadPercent(const MemoryStatus& m);
// From the text of /proc/meminfo; nothing when it lacks the total.
std::optional<MemoryStatus> parseMemInfo(std::string_view text);
// "6.1.0-18-amd64" -> "6.1"; the text itself when it has no dotted numbers.
std::string majorMinorVersion(std::string_view release);

AboutValues readAboutValues();

// The about box's program icon (Readme.txt) and picture (About.txt).
void registerAboutBox(Registry& r);

}  // namespace vorlane
