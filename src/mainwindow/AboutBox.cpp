/*
 * Gathers and formats what the about box shows: the program version, total physical memory, memory
 * load and kernel version. It also registers the box's Readme, About and Help handlers.
 * readAboutValues reads /proc/meminfo and uname and passes the raw results to the parse and format
 * helpers. Those helpers take plain values, so they also work on text that did not come from the
 * system files.
 */
#include "mainwindow/AboutBox.h"

#include <sys/utsname.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "core/DesktopLink.h"
#include "core/Session.h"

namespace vorlane {

std::string formatBuildLine(const ProgramVersion& v) {
  char text[80];
  // snprintf truncates the text to fit the 80-character buffer.
  std::snprintf(text, sizeof text, "%d.%d.%d  (Build %d)", v.major, v.minor, v.release, v.build);
  return text;
}

std::string formatKilobytes(std::uint64_t kb) {
  const std::string digits = std::to_string(kb);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it. For 1234567,
    // commas land before positions 1 and 4, giving "1,234,567"; 0 gives "0".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped + " KB";
}

std::string formatMemoryLoad(int percent) {
  char text[32];
  // "%%" prints a literal percent sign, so 37 becomes "37 %".
  std::snprintf(text, sizeof text, "%d %%", percent);
  return text;
}

int memoryLoadPercent(const MemoryStatus& m) {
  // A zero total, or an available amount at least as large as the total, gives 0 instead of
  // dividing by zero or wrapping the unsigned subtraction.
  if (m.totalKB == 0 || m.availableKB >= m.totalKB) return 0;
  // The percentage rounds down. For example, total 1000 and available 630 give 370 * 100 / 1000 =
  // 37.
  return static_cast<int>((m.totalKB - m.availableKB) * 100 / m.totalKB);
}

std::optional<MemoryStatus> parseMemInfo(std::string_view text) {
  std::istringstream in{std::string(text)};
  MemoryStatus m;
  bool total = false, available = false;
  std::uint64_t freeKB = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    std::uint64_t value = 0;
    // Each line is read as a key with its colon and a number. The unit after the number is not
    // read, and lines that do not start this way are skipped.
    if (!(fields >> key >> value)) continue;
    if (key == "MemTotal:") {
      m.totalKB = value;
      total = true;
    } else if (key == "MemAvailable:") {
      m.availableKB = value;
      available = true;
    } else if (key == "MemFree:") {
      freeKB = value;
    }
  }
  if (!total) return std::nullopt;
  if (!available) m.availableKB = freeKB;  // kernels before 3.14
  return m;
}

std::string majorMinorVersion(std::string_view release) {
  int major = 0, minor = 0;
  // Both numbers are needed. A release such as "6", or one without leading digits, is returned
  // unchanged.
  if (std::sscanf(std::string(release).c_str(), "%d.%d", &major, &minor) != 2)
    return std::string(release);
  return std::to_string(major) + "." + std::to_string(minor);
}

AboutValues readAboutValues() {
  AboutValues v;
  v.buildLine = formatBuildLine(programVersion());
  std::ifstream in("/proc/meminfo");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // When /proc/meminfo cannot be read, the text is empty and has no total, so the box shows "0 KB"
  // and "0 %".
  const MemoryStatus memory = parseMemInfo(text).value_or(MemoryStatus{});
  v.memory = formatKilobytes(memory.totalKB);
  v.memoryLoad = formatMemoryLoad(memoryLoadPercent(memory));
  utsname names{};
  // When uname fails, osVersion stays empty.
  if (uname(&names) == 0) v.osVersion = majorMinorVersion(names.release);
  return v;
}

namespace {

void openBesideProgram(Session& s, const char* fileName) {
  const std::filesystem::path folder = s.state.shippedFolder;
  const std::filesystem::path file = folder / fileName;
  std::error_code ec;
  // The error_code form makes a missing folder or file lead to the message instead of an
  // exception.
  if (!std::filesystem::is_regular_file(file, ec)) {
    s.host.message(std::string(fileName) + " Files not found\r\n" + folder.string(),
                   kProgramCaption);
    return;
  }
  const DesktopLink& desktop = desktopLink(s);
  // The file is opened only when the desktop link has an openDocument handler; otherwise nothing
  // happens.
  if (desktop.openDocument) desktop.openDocument(file);
}

}  // namespace

void registerAboutBox(Registry& r) {
  r.addHandler({.name = "AboutReadmeClick",
                .caption = "Readme",
                .window = "TAboutBox",
                .run = [](Session& s) { openBesideProgram(s, "Readme.txt"); },
                .hint = "Readme"});
  r.addHandler({.name = "AboutTextClick",
                .caption = "About",
                .window = "TAboutBox",
                .run = [](Session& s) { openBesideProgram(s, "About.txt"); },
                .hint = "About"});
  r.addHandler({.name = "AboutHelpClick",
                .caption = "Help",
                .window = "TAboutBox",
                .run = [](Session& s) { s.host.showHelp(222); },
                .hint = "get help here"});
}

}  // namespace vorlane
