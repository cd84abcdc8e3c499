#include "turtle/TurtleFile.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Session.h"
#include "turtle/PageNumbers.h"
#include "turtle/TurtleControls.h"
#include "turtle/TurtlePresent.h"
#include "turtle/TurtleState.h"

namespace vorlane {

namespace {

using namespace turtle;

constexpr const char* kOpenError = "Open Error";
// Longer lines are no turtle file's: the file is refused rather than read into the page.
constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;
constexpr int kLevelItems = 25;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The first kTurtleFileLines lines, each without its CR LF (or LF); fewer when the file ends
// sooner. Nothing for a file that cannot be read or holds an overlong line.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file) {
  std::error_code error;
  // Regular files only: a FIFO or device would block the program or never end.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (static_cast<int>(lines.size()) < kTurtleFileLines) {
    const int c = std::getc(in.get());
    if (c == EOF) {
      if (std::ferror(in.get())) return std::nullopt;
      if (!line.empty()) lines.push_back(line);
      break;
    }
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    } else if (line.size() == kMaxLineLength) {
      return std::nullopt;
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  lines.resize(kTurtleFileLines);
  return lines;
}

// A line of the file cannot hold a line break.
std::string oneLine(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

void applyLines(Session& s, const std::vector<std::string>& lines) {
  TurtleState& t = turtleState(s);
  Controls& c = s.controls;
  t.axiom = lines[0];
  t.alphabet = lines[1];
  c.setText(kAxiomEdit, t.axiom);
  c.setText(kAlphabetEdit, t.alphabet);
  const int item = reportedNumber(s, lines[2]);
  c.setIndex(kLevelGroup, item >= 0 && item < kLevelItems ? item : -1);
  // The numbers as they converted, so the page runs with what the state holds.
  const auto number = [&](int line, const char* edit, int& value) {
    value = reportedNumber(s, lines[static_cast<std::size_t>(line)]);
    c.setText(edit, intToText(value));
  };
  number(3, kPiEdit, t.piDivisor);
  number(4, kTurnsEdit, t.turns);
  number(5, kDegreeEdit, t.degrees);
  number(6, kXEdit, t.x);
  number(7, kYEdit, t.y);
  number(8, kZxEdit, t.zx);
  number(9, kZyEdit, t.zy);
  for (int k = 0; k < kTurtleRuleCount; ++k)
    t.TurtleRules[static_cast<std::size_t>(k)] = lines[static_cast<std::size_t>(10 + k)];
  t.TurtleRuleIndex = 1;
  TurtleNext(s);
}

// The page into the state as Save takes it: no angle settling, the shown rule stored.
void takePage(Session& s) {
  TurtleState& t = turtleState(s);
  t.axiom = s.controls.text(kAxiomEdit);
  t.alphabet = s.controls.text(kAlphabetEdit);
  t.piDivisor = editNumber(s, kPiEdit);
  t.turns = editNumber(s, kTurnsEdit);
  t.degrees = editNumber(s, kDegreeEdit);
  t.x = editNumber(s, kXEdit);
  t.y = editNumber(s, kYEdit);
  t.zx = editNumber(s, kZxEdit);
  t.zy = editNumber(s, kZyEdit);
  t.TurtleRules[static_cast<std::size_t>(t.TurtleRuleIndex - 1)] = s.controls.text(kRuleEdit);
}

std::string fileText(const Session& s, const TurtleState& t) {
  std::string text;
  const auto line = [&](const std::string& value) { text += oneLine(value) + "\r\n"; };
  line(t.axiom);
  line(t.alphabet);
  line(intToText(s.controls.index(kLevelGroup)));
  for (int value : {t.piDivisor, t.turns, t.degrees, t.x, t.y, t.zx, t.zy}) line(intToText(value));
  for (const std::string& rule : t.TurtleRules) line(rule);
  return text;
}

}  // namespace

bool TurtleLoadDo(Session& s, const std::filesystem::path& file) {
  const std::optional<std::vector<std::string>> lines = readLines(file);
  if (!lines) {
    s.host.failure("Failed reading Record File", kOpenError);
    return false;
  }
  applyLines(s, *lines);
  return true;
}

bool TurtleSaveDo(Session& s, const std::filesystem::path& file) {
  takePage(s);
  const WriteResult written = writeWholeFile(file, fileText(s, turtleState(s)));
  if (!written.ok) {
    s.host.failure("Failed Writing Record File\r\n" + fileErrorText(file, written.error),
                   kOpenError);
    return false;
  }
  return true;
}

}  // namespace vorlane
