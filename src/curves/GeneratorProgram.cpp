#include "curves/GeneratorProgram.h"

#include <stdexcept>
#include <string>

#include "core/NumberText.h"

namespace vorlane {

namespace {

GeneratorMove parseWord(std::string_view word) {
  GeneratorMove move;
  if (word == "f") {
    move.forward = true;
    return move;
  }
  if (word[0] == 'F') {
    move.forward = true;
    move.vertex = 0;
    if (word.size() > 1) {
      const auto index = textToInt(word.substr(1));
      if (!index.ok() || index.value < 1)
        throw std::logic_error("bad vertex: " + std::string(word));
      move.vertex = index.value;
    }
    return move;
  }
  if (word[0] != '+' && word[0] != '-') throw std::logic_error("bad move: " + std::string(word));
  std::string_view angle = word.substr(1);
  if (!angle.empty() && (angle.back() == 's' || angle.back() == 'b' || angle.back() == 't')) {
    move.bySign = true;
    angle.remove_suffix(1);
  }
  const auto degrees = textToReal(angle);
  if (angle.empty() || !degrees.ok()) throw std::logic_error("bad turn: " + std::string(word));
  move.turn = word[0] == '-' ? -degrees.value : degrees.value;
  return move;
}

}  // namespace

GeneratorProgram::GeneratorProgram(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    moves_.push_back(parseWord(text.substr(at, end - at)));
    if (moves_.back().vertex == 0) ++vertices_;
    at = end;
  }
}

namespace {

// The cosines and sines of the last few headings of a walk: a program turns back and forth
// between a few headings, and the same heading always gives the same values.
class HeadingMemory {
 public:
  const long double* cosSin(long double heading) {
    for (int i = 0; i < count_; ++i)
      if (seen_[i].heading == heading) return seen_[i].values;
    Seen& slot = seen_[next_];
    next_ = next_ + 1 == kSize ? 0 : next_ + 1;
    if (count_ < kSize) ++count_;
    slot.heading = heading;
    headingCosSin(heading, slot.values[0], slot.values[1]);
    return slot.values;
  }

 private:
  static constexpr int kSize = 8;
  struct Seen {
    long double heading;
    long double values[2];  // cosine, sine
  };
  Seen seen_[kSize];
  int count_ = 0;
  int next_ = 0;
};

}  // namespace

// The turtle is walked in a copy of its own and written back at the end; each move is the
// arithmetic of CurveTurn and CurveForward.
int walkProgram(CurveTurtle& t, const GeneratorProgram& program, long double sign, CurvePoint* v,
                int first) {
  HeadingMemory memory;
  CurveTurtle walker = t;
  const long double* cosSin = nullptr;  // of the heading, while no turn came between
  int next = first;
  for (const GeneratorMove& move : program.moves()) {
    if (!move.forward) {
      CurveTurn(walker, move.bySign ? move.turn * sign : move.turn);
      cosSin = nullptr;
      continue;
    }
    if (cosSin == nullptr) cosSin = memory.cosSin(walker.CurveHeading);
    CurveForward(walker, cosSin[0], cosSin[1]);
    if (move.vertex == 0)
      v[next++] = turtleAt(walker);
    else if (move.vertex > 0)
      v[move.vertex] = turtleAt(walker);
  }
  t = walker;
  return next;
}

}  // namespace vorlane
