/*
 * Reads a vista list, in which each type line is followed by as many field lines as its type
 * declares. readField stores each field into PolygonPoints, into the V colours of the program
 * state, or into the VistaBlock that is then passed to draw. Number fields use the text after the
 * first three characters and pass it with its error position to Codefx. textToInt64 parses decimal
 * or $-prefixed hex with a range check. walkVistaList runs the loop and reports unknown or cut-off
 * blocks in a message titled kConfusion.
 */
#include "vista/VistaBlocks.h"

#include <cctype>
#include <limits>

#include "core/Codefx.h"
#include "core/Session.h"
#include "shapes/ShapeSteps.h"

namespace vorlane {

namespace {

constexpr std::string_view kConfusion = "State of Confusion";

// Returns -1 for anything that is not a digit. The letters a to f, in either case, count only when
// hex is set.
int digitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  const int lower = std::tolower(static_cast<unsigned char>(c));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// The text and the error position from textToInt go to Codefx before the value is returned,
// whether or not the parse failed.
int intField(Session& s, std::string_view line) {
  const std::string_view text = fieldText(line);
  const auto v = textToInt(text);
  Codefx(s, text, v.errorPos);
  return v.value;
}

Colour colourField(Session& s, std::string_view line) {
  const std::string_view text = fieldText(line);
  const auto v = textToInt64(text);
  Codefx(s, text, v.errorPos);
  return static_cast<Colour>(static_cast<std::uint64_t>(v.value));
}

void readField(Session& s, VistaField field, const std::string& line, VistaBlock& block) {
  auto& p = s.state.PolygonPoints;
  ProgramState& st = s.state;
  switch (field) {
    case VistaField::X:
      p[0].x = intField(s, line);
      break;
    case VistaField::Y:
      p[0].y = intField(s, line);
      break;
    case VistaField::X2:
      p[1].x = intField(s, line);
      break;
    case VistaField::Y2:
      p[1].y = intField(s, line);
      break;
    case VistaField::X3:
      p[2].x = intField(s, line);
      break;
    case VistaField::Y3:
      p[2].y = intField(s, line);
      break;
    case VistaField::X4:
      p[3].x = intField(s, line);
      break;
    case VistaField::Y4:
      p[3].y = intField(s, line);
      break;
    case VistaField::Lx:
      p[4].x = intField(s, line);
      break;
    case VistaField::Ly:
      p[4].y = intField(s, line);
      break;
    // Annotation coordinates share the first polygon point with X and Y.
    case VistaField::AnnotationX:
      p[0].x = intField(s, line);
      break;
    case VistaField::AnnotationY:
      p[0].y = intField(s, line);
      break;
    case VistaField::Z:
      block.z = intField(s, line);
      break;
    case VistaField::E:
      block.e = intField(s, line);
      break;
    case VistaField::CC:
      block.cc = intField(s, line);
      break;
    case VistaField::V1:
      st.V1Color = colourField(s, line);
      break;
    case VistaField::V2:
      st.V2Color = colourField(s, line);
      break;
    case VistaField::V3:
      st.V3Color = colourField(s, line);
      break;
    case VistaField::V4:
      st.V4Color = colourField(s, line);
      break;
    case VistaField::Density: {
      const std::string_view text = fieldText(line);
      const auto v = textToReal(text);
      Codefx(s, text, v.errorPos);
      block.density = v.value;
      break;
    }
    // File names and text keep the whole line: unlike number fields, their first three characters
    // are not dropped.
    case VistaField::File:
    case VistaField::FontFile:
      block.file = line;
      break;
    case VistaField::Text:
      block.text = line;
      break;
  }
}

void reportLine(Session& s, std::string_view what, std::string_view line, std::string_view runner) {
  // The message is the title, the problem, the offending line and the runner, each separated by
  // CRLF.
  std::string text{kConfusion};
  text += "\r\n";
  text += what;
  text += "\r\n";
  text += line;
  text += "\r\nwhile running ";
  text += runner;
  s.host.message(text, kConfusion);
}

}  // namespace

std::string_view fieldText(std::string_view line) {
  // A line of three characters or fewer gives empty text. For example, "X: 12" gives "12".
  return line.size() > 3 ? line.substr(3) : std::string_view{};
}

Converted<std::int64_t> textToInt64(std::string_view text) {
  Converted<std::int64_t> result;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  const std::uint64_t base = hex ? 16 : 10;
  // A negative number may reach one past the int64 maximum, so the most negative int64 value can
  // be read.
  const std::uint64_t limit =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  std::uint64_t magnitude = 0;
  const std::size_t firstDigit = i;
  for (; i < text.size(); ++i) {
    const int d = digitValue(text[i], hex);
    // magnitude * base + d stays within limit exactly when magnitude is at most (limit - d) /
    // base. Reading stops at the first digit that would pass the limit, and the value keeps the
    // digits before it.
    if (d < 0 || magnitude > (limit - d) / base) break;
    magnitude = magnitude * base + d;
  }
  result.value =
      negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  // errorPos is the 1-based position of the first character not read, set when text is left over
  // or there are no digits at all. "12x" gives 3, and "-" gives 2.
  if (i < text.size() || i == firstDigit) result.errorPos = static_cast<int>(i) + 1;
  return result;
}

bool walkVistaList(Session& s, const std::vector<std::string>& lines, std::string_view runner,
                   ShapeSteps& steps, const std::function<bool(const VistaBlock&)>& draw) {
  // Reading starts at index 1, so lines[0] is never examined.
  std::size_t i = 1;
  while (i < lines.size()) {
    const std::string& line = lines[i];
    if (line == kVistaListLine) {
      ++i;
      continue;
    }
    const VistaType* type = findVistaType(line);
    if (type == nullptr) {
      reportLine(s, "Unknown Object found", line, runner);
      ++i;
      continue;
    }
    // The check counts the lines left after the type line. For example, with 10 lines and a type
    // at index 8 needing 3 fields, only 1 is left, so the block is reported and the walk ends,
    // still returning true.
    if (lines.size() - i - 1 < type->fields.size()) {
      reportLine(s, "Unfinished Object found", line, runner);
      return true;
    }
    // steps.pause runs before each block's fields are read. A false result ends the walk with
    // false and nothing more is drawn.
    if (!steps.pause()) return false;
    VistaBlock block;
    block.type = type;
    for (std::size_t f = 0; f < type->fields.size(); ++f)
      readField(s, type->fields[f], lines[i + 1 + f], block);
    // The index moves past the type line and all of its fields, so field lines are never taken as
    // type lines.
    i += 1 + type->fields.size();
    if (!draw(block)) return false;
  }
  return true;
}

}  // namespace vorlane
