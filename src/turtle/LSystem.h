#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

// The characters the turtle obeys; the rewritten string keeps only these.
constexpr bool isTurtleCommand(unsigned char c) {
  return c == '+' || c == '-' || c == 'F' || c == 'f' || c == '[' || c == ']' || c == '|';
}

// An axiom and its rules, rewritten `level` times: each letter of the alphabet is replaced by
// the rule of the first place it holds there, every other character stays. The rewritten
// string is never built: walk() hands out its turtle commands one by one, in order, by a
// depth-first expansion of the rules, and commandCount() tells their number, so memory stays
// bounded whatever the level.
class LSystem {
 public:
  static constexpr int kMaxLevel = 180;

  // rules[k] is the rule of alphabet character k + 1; characters past the last rule have none.
  // The level is held to 0..kMaxLevel.
  LSystem(std::string_view axiom, std::string_view alphabet, std::span<const std::string> rules,
          int level);

  // Length of the rewritten string after filtering: exact up to 2^64, then the nearest
  // extended value.
  long double commandCount() const { return total_; }

  // Calls sink(command) for each command in order until sink returns false, and poll() after
  // every kPollInterval characters looked at (the expansion's own work included) until poll
  // returns false. True when the whole string was walked.
  static constexpr std::uint32_t kPollInterval = 1u << 17;
  template <class Sink, class Poll>
  bool walk(Sink&& sink, Poll&& poll) const;

 private:
  struct Frame {
    const unsigned char* at;
    const unsigned char* end;
    int depth;  // rewritings still to apply to the characters of this frame
  };
  long double lengthOf(unsigned char c, int depth) const;

  int level_;
  std::basic_string<unsigned char> axiom_;
  std::array<std::int16_t, 256> ruleOf_;                 // rule index of a character, -1: none
  std::vector<std::basic_string<unsigned char>> rules_;  // without characters that do nothing
  std::vector<long double> lengths_;  // [depth * rules + r]: commands of rule r's letter
  long double total_ = 0;
};

template <class Sink, class Poll>
bool LSystem::walk(Sink&& sink, Poll&& poll) const {
  const std::size_t ruleCount = rules_.size();
  std::vector<Frame> frames;
  frames.reserve(static_cast<std::size_t>(level_) + 1);
  frames.push_back({axiom_.data(), axiom_.data() + axiom_.size(), level_});
  std::uint32_t work = 0;
  while (!frames.empty()) {
    if (++work == kPollInterval) {
      work = 0;
      if (!poll()) return false;
    }
    Frame& frame = frames.back();
    if (frame.at == frame.end) {
      frames.pop_back();
      continue;
    }
    const unsigned char c = *frame.at++;
    const int rule = ruleOf_[c];
    if (rule >= 0 && frame.depth > 0) {
      // Letters whose expansion holds no command are passed over.
      const int depth = frame.depth;
      if (lengths_[static_cast<std::size_t>(depth) * ruleCount + rule] > 0) {
        const auto& text = rules_[static_cast<std::size_t>(rule)];
        frames.push_back({text.data(), text.data() + text.size(), depth - 1});
      }
    } else if (isTurtleCommand(c)) {
      if (!sink(static_cast<char>(c))) return false;
    }
  }
  return true;
}

}  // namespace vorlane
