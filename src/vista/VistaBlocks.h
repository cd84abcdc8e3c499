#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "vista/VistaObjects.h"

namespace vorlane {

struct Session;
class ShapeSteps;

// The values of one block that do not live in the program-wide state.
struct VistaBlock {
  const VistaType* type = nullptr;
  int z = 0;
  int e = 0;
  int cc = 0;
  long double density = 0;
  std::string file;  // the file line, or the Annotation's font file
  std::string text;  // the Annotation's text
};

// A number field: its text from the fourth character on.
std::string_view fieldText(std::string_view line);

// Decimal digits (or $ and hex digits) after blanks and a sign, in 64 bits; out of range is an
// error at the digit that carries it out, with the value of the digits before it.
Converted<std::int64_t> textToInt64(std::string_view text);

// Walks a vista list from its second line: "Vista List" lines are skipped; a type line has
// the following lines read as its fields (points into PolygonPoints, colours into V1Color..,
// bad numbers reported through Codefx) and `draw` called; any other line is reported as an
// unknown object "while running " + `runner`. A block cut off by the end of the list is
// reported and not drawn. Events are processed before each block. Ends early when a click
// stopped `steps` or `draw` returns false; true when the whole list was walked.
bool walkVistaList(Session& s, const std::vector<std::string>& lines, std::string_view runner,
                   ShapeSteps& steps, const std::function<bool(const VistaBlock&)>& draw);

}  // namespace vorlane
