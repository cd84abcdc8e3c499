/*
 * Checks LSystem against a plain rewrite. rewrittenAndFiltered expands the axiom level by level,
 * replacing letter k of the alphabet with rule k, then keeps only the characters that
 * isTurtleCommand accepts. walked collects every character that walk passes to its sink. Further
 * tests cover commandCount at levels far too large to rewrite, the clamping of levels to 0 to 180,
 * and walk returning false once either the poll or the sink returns false.
 */
#include "turtle/LSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "turtle/TurtleDrawing.h"

namespace vorlane {
namespace {

using Rules = std::vector<std::string>;

// The rewriting as written out: the whole string, level by level, then filtered.
std::string rewrittenAndFiltered(const std::string& axiom, const std::string& alphabet,
                                 const Rules& rules, int level) {
  std::string text = axiom;
  for (int i = 0; i < level; ++i) {
    std::string next;
    for (char c : text) {
      // find returns the first place a letter occurs, so a letter listed twice uses the earlier
      // rule; letters at or beyond rules.size() are copied unchanged.
      const std::size_t k = alphabet.find(c);
      next += k != std::string::npos && k < rules.size() ? rules[k] : std::string(1, c);
    }
    text = next;
  }
  std::string commands;
  for (char c : text)
    if (isTurtleCommand(static_cast<unsigned char>(c))) commands += c;
  return commands;
}

std::string walked(const LSystem& system) {
  std::string commands;
  // The sink appends and returns true, and the poll always lets the walk go on.
  system.walk([&](char c) { return commands += c, true; }, [] { return true; });
  return commands;
}

struct Case {
  const char* name;
  std::string axiom, alphabet;
  Rules rules;
  int level;
};

// The depth-first walk gives the commands of the rewritten string, in order, and counts them.
TEST(LSystemTest, WalksTheCommandsOfTheRewrittenString) {
  // Only rule 0 is filled; in that case's alphabet A sits at position 52, beyond the rules, so it
  // keeps no rule.
  Rules fiftyTwo(52, "");
  fiftyTwo[0] = "AF";
  const Case cases[] = {
      {"Koch", "F", "F", {"F-F++F-F"}, 3},
      {"plant", "X", "XF", {"F-[[X]+X]+F[+FX]-X", "FF"}, 4},
      {"dragon", "FX", "XY", {"X+YF+", "-FX-Y"}, 7},
      {"first place wins", "AB", "ABA", {"F+B", "-A", "ff"}, 5},
      {"unknown characters kept, then dropped", "xFy", "F", {"Fq|z[F]"}, 3},
      {"an empty rule deletes its letter", "FG", "GF", {"", "FGF"}, 4},
      {"letters past 52 have no rule", "A", std::string(52, '.') + "A", fiftyTwo, 3},
      {"level 0 is the axiom", "F+G-H", "F", {"FF"}, 0},
      {"no commands at all", "XY", "X", {"XYX"}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LSystem system(c.axiom, c.alphabet, c.rules, c.level);
    const std::string expected = rewrittenAndFiltered(c.axiom, c.alphabet, c.rules, c.level);
    EXPECT_EQ(walked(system), expected);
    // commandCount is a long double and must equal the exact length of the filtered string.
    EXPECT_EQ(system.commandCount(), static_cast<long double>(expected.size()));
  }
}

TEST(LSystemTest, TheKochRuleAtLevelOneIsItsOwnRule) {
  const LSystem koch("F", "F", Rules{"F-F++F-F"}, 1);
  EXPECT_EQ(walked(koch), "F-F++F-F");
  EXPECT_EQ(commandCountText(koch.commandCount()), "8");
}

// 4^n moves and 4 (4^n - 1) / 3 turns: exact while the count fits 64 bits, then the nearest
// extended value.
TEST(LSystemTest, CountsLevelsFarAboveTwentyWithoutRewriting) {
  const Rules koch{"F-F++F-F"};
  // 4^25 = 1125899906842624 moves plus 4 x (4^25 - 1) / 3 = 1501199875790164 turns gives
  // 2627099782632788.
  EXPECT_EQ(commandCountText(LSystem("F", "F", koch, 25).commandCount()), "2627099782632788");
  EXPECT_EQ(commandCountText(LSystem("F", "F", koch, 30).commandCount()), "2690150177415976276");
  const long double moves180 = std::pow(4.0L, 180);
  EXPECT_EQ(commandCountText(LSystem("F", "F", koch, 180).commandCount()),
            realToText(moves180 + 4 * (moves180 - 1) / 3));
}

TEST(LSystemTest, LevelsAreHeldToZeroTo180) {
  const Rules doubling{"FF"};
  // Level -3 is held to 0, leaving the axiom's single command; level 1000 is held to 180, giving
  // 2^180 copies of F.
  EXPECT_EQ(LSystem("F", "F", doubling, -3).commandCount(), 1);
  EXPECT_EQ(LSystem("F", "F", doubling, 1000).commandCount(), std::pow(2.0L, 180));
}

// Branches without a command are passed over, so a level of 180 over letters that only
// multiply themselves ends at once.
TEST(LSystemTest, PassesOverExpansionsWithoutCommands) {
  const LSystem system("XFX", "X", Rules{"XXX"}, 180);
  int polls = 0;
  std::string commands;
  EXPECT_TRUE(
      system.walk([&](char c) { return commands += c, true; }, [&] { return ++polls, true; }));
  EXPECT_EQ(commands, "F");
  // No poll is made, because the walk ends before it reaches one.
  EXPECT_EQ(polls, 0);
}

TEST(LSystemTest, StopsWhenThePollOrTheSinkSaysSo) {
  const LSystem koch("F", "F", Rules{"F-F++F-F"}, 12);
  long long commands = 0;
  int polls = 0;
  // The third poll returns false; by then fewer than three poll intervals of commands have been
  // sent.
  EXPECT_FALSE(koch.walk([&](char) { return ++commands, true; }, [&] { return ++polls < 3; }));
  EXPECT_EQ(polls, 3);
  EXPECT_GT(commands, 0);
  EXPECT_LT(commands, 3LL * LSystem::kPollInterval);
  commands = 0;
  // The sink returns false on the tenth command, and the walk stops right there.
  EXPECT_FALSE(koch.walk([&](char) { return ++commands < 10; }, [] { return true; }));
  EXPECT_EQ(commands, 10);
}

}  // namespace
}  // namespace vorlane
