/*
 * Tests Turtle, which steps one command at a time: "+", "-" and "|" turn it around a circle split
 * into the given number of turns, "F" and "f" move it one unit, and brackets open and close
 * branches. step returns false for a command it refuses, and fault tells why.
 */
#include "turtle/Turtle.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlane {
namespace {

// Fails the test for every command that step refuses, and gives the direction reached.
int directionAfter(int turns, const std::string& commands) {
  Turtle turtle(turns);
  for (char c : commands) EXPECT_TRUE(turtle.step(c)) << c;
  return turtle.direction();
}

// With 6 turns "|" reaches 3, half the circle; with 5 it reaches 2; "+" from 0 wraps to 5; with 14
// turns "-|+" reaches 1 + 7 - 1 = 7.
TEST(TurtleTest, TurnsAroundTheCircle) {
  struct Case {
    int turns;
    const char* commands;
    int direction;
  };
  for (const Case& c :
       {Case{6, "|", 3}, Case{5, "|", 2}, Case{6, "||", 0}, Case{5, "--|", 4}, Case{6, "+", 5},
        Case{6, "------", 0}, Case{1, "+-|", 0}, Case{14, "-|+", 7}}) {
    SCOPED_TRACE(::testing::Message() << c.turns << " " << c.commands);
    EXPECT_EQ(directionAfter(c.turns, c.commands), c.direction);
  }
}

// "-" turns counter-clockwise with y upwards; both F and f move one unit.
TEST(TurtleTest, MovesOneUnitInItsDirection) {
  // With 4 turns, F moves to (1, 0), "-" faces up, then F and f reach (1, 2).
  Turtle turtle(4);
  for (char c : std::string("F-Ff")) turtle.step(c);
  EXPECT_DOUBLE_EQ(turtle.x(), 1);
  EXPECT_DOUBLE_EQ(turtle.y(), 2);
}

TEST(TurtleTest, BranchesComeBackToWhereTheyOpened) {
  Turtle turtle(4);
  for (char c : std::string("F[-FF]F")) ASSERT_TRUE(turtle.step(c));
  EXPECT_DOUBLE_EQ(turtle.x(), 2);
  // Near, not equal, because the y of the turned moves is not exactly zero.
  EXPECT_NEAR(turtle.y(), 0, 1e-15);
  EXPECT_EQ(turtle.direction(), 0);
  EXPECT_EQ(turtle.openBranches(), 0u);
}

TEST(TurtleTest, RefusesUnbalancedBracketsWithoutMoving) {
  Turtle turtle(6);
  turtle.step('F');
  // A close with no open branch is refused, and the position stays at x 1.
  EXPECT_FALSE(turtle.step(']'));
  EXPECT_EQ(turtle.fault(), Turtle::Fault::CloseWithoutOpen);
  EXPECT_DOUBLE_EQ(turtle.x(), 1);

  turtle.reset();
  // kMaxBranches opens are accepted; one more is refused and the count stays at the limit.
  for (std::size_t i = 0; i < Turtle::kMaxBranches; ++i) ASSERT_TRUE(turtle.step('['));
  EXPECT_FALSE(turtle.step('['));
  EXPECT_EQ(turtle.fault(), Turtle::Fault::TooManyBranches);
  EXPECT_EQ(turtle.openBranches(), Turtle::kMaxBranches);
}

}  // namespace
}  // namespace vorlane
