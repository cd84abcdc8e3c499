#pragma once

#include <string_view>
#include <vector>

#include "curves/CurveTurtle.h"

namespace vorlane {

// One move of a generator program.
struct GeneratorMove {
  long double turn = 0;  // degrees to the left (right when negative), 0 for a forward move
  bool bySign = false;   // the turn is multiplied by the step's sign
  bool forward = false;
  int vertex = -1;  // the vertex a forward move records: -1 none, 0 the next in order
};

// A generator program in the curves' notation, words separated by blanks:
//   F      forward, recording the next vertex in order
//   F7     forward, recording vertex 7
//   f      forward without recording a vertex
//   +a -a  turn left or right by a degrees; a trailing s, b or t ("+60s") multiplies the
//          turn by the step's sign
class GeneratorProgram {
 public:
  // Text that is not in the notation is a fault of the program text (std::logic_error).
  explicit GeneratorProgram(std::string_view text);

  const std::vector<GeneratorMove>& moves() const { return moves_; }
  // The number of vertices recorded in order ("F" words).
  int vertices() const { return vertices_; }

 private:
  std::vector<GeneratorMove> moves_;
  int vertices_ = 0;
};

// Walks the program from the turtle's position and heading: each turn changes the heading,
// each forward move is one CurveForward. Recorded vertices go to v[first], v[first + 1], ...
// for "F" and to v[k] for "Fk". Returns the index after the last vertex recorded in order.
int walkProgram(CurveTurtle& t, const GeneratorProgram& program, long double sign, CurvePoint* v,
                int first = 1);

}  // namespace vorlane
