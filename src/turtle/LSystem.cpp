/*
 * Builds the tables an L-system walk needs: the rule index of each character, the axiom and rules
 * cut to their useful characters, and for every depth the number of commands each rule letter
 * expands to, summed into the total.
 */
#include "turtle/LSystem.h"

#include <algorithm>

namespace vorlane {

namespace {

// Keeps the characters that can make a command: commands, and letters with a rule.
std::basic_string<unsigned char> relevantPart(std::string_view text,
                                              const std::array<std::int16_t, 256>& ruleOf) {
  std::basic_string<unsigned char> kept;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (isTurtleCommand(c) || ruleOf[c] >= 0) kept.push_back(c);
  }
  return kept;
}

}  // namespace

LSystem::LSystem(std::string_view axiom, std::string_view alphabet,
                 std::span<const std::string> rules, int level)
    : level_(std::clamp(level, 0, kMaxLevel)) {
  ruleOf_.fill(-1);
  const std::size_t ruleCount = std::min(alphabet.size(), rules.size());
  for (std::size_t k = 0; k < ruleCount; ++k) {
    const auto c = static_cast<unsigned char>(alphabet[k]);
    if (ruleOf_[c] < 0) ruleOf_[c] = static_cast<std::int16_t>(k);  // the first place wins
  }
  axiom_ = relevantPart(axiom, ruleOf_);
  for (std::size_t k = 0; k < ruleCount; ++k) rules_.push_back(relevantPart(rules[k], ruleOf_));

  // lengths_ at depth d: the commands a rule's letter becomes after d rewritings.
  lengths_.assign((static_cast<std::size_t>(level_) + 1) * ruleCount, 0);
  // Row 0 counts a rule letter as itself: 1 if it is a command, else 0. For axiom F, rule F→F+F
  // and level 2, depth 1 gives 1+1+1 = 3 and depth 2 gives 3+1+3 = 7, matching F+F+F+F.
  for (std::size_t k = 0; k < ruleCount; ++k)
    lengths_[k] = isTurtleCommand(static_cast<unsigned char>(alphabet[k])) ? 1 : 0;
  for (int depth = 1; depth <= level_; ++depth) {
    for (std::size_t k = 0; k < ruleCount; ++k) {
      long double sum = 0;
      for (unsigned char c : rules_[k]) sum += lengthOf(c, depth - 1);
      lengths_[static_cast<std::size_t>(depth) * ruleCount + k] = sum;
    }
  }
  for (unsigned char c : axiom_) total_ += lengthOf(c, level_);
}

long double LSystem::lengthOf(unsigned char c, int depth) const {
  const int rule = ruleOf_[c];
  if (rule < 0) return isTurtleCommand(c) ? 1 : 0;
  // Rows are rules_.size() wide, which equals ruleCount; an alphabet letter repeated later has its
  // own entries, but ruleOf_ never points there.
  return lengths_[static_cast<std::size_t>(depth) * rules_.size() + static_cast<std::size_t>(rule)];
}

}  // namespace vorlane
