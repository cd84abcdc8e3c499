/*
 * Tests TurtlePresent, which reads the Turtles page edits into TurtleState, settles one angle from
 * the PI divisor, turns or degrees, and stores the shown rule. It also tests the handlers that
 * step the shown rule with the up-down and that clear the page. Each test runs on the
 * TurtlePageTest session, sets edits by name, calls TurtlePresent or a handler, then compares the
 * state with what the edits show.
 */
#include "turtle/TurtlePresent.h"

#include <gtest/gtest.h>

#include "turtle/TurtleTestSupport.h"

namespace vorlane {
namespace {

using testing::TurtlePageTest;

// Edit texts to present, the divisor, turns and degrees they settle to, and the edit texts
// afterwards.
struct AngleCase {
  const char *pi, *turns, *degrees;
  int p, n, d;  // settled
  const char *piShown, *turnsShown, *degreesShown;
};

// The first angle edit whose text is not "0" settles the angle; the edits after it (and the
// PI divisor, for degrees) show what follows from it.
TEST_F(TurtlePageTest, TheFirstAngleGivenSettlesTheOthers) {
  // PI 3 settles 6 turns and 60 degrees even with 99 in the later edits; 5 turns give 360 / 5 = 72
  // degrees; 25 degrees give PI 7 and 14 turns; PI 1073741824 gives turns 2147483647 and degrees
  // 0.
  const AngleCase cases[] = {
      {"3", "99", "99", 3, 6, 60, "3", "6", "60"},
      {"0", "5", "99", 0, 5, 72, "0", "5", "72"},
      {"0", "0", "25", 7, 14, 25, "7", "14", "25"},
      {"0", "0", "90", 2, 4, 90, "2", "4", "90"},
      {"0", "0", "400", 0, 0, 400, "0", "0", "400"},  // past 180 degrees: no turns
      {"0", "00", "1", 0, 0, 0, "0", "00", "0"},      // "00" is not "0": zero turns
      {"0", "0", "00", 0, 0, 0, "0", "0", "00"},      // zero degrees: no division
      {"1073741824", "", "", 1073741824, 2147483647, 0, "1073741824", "2147483647", "0"},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pi << " / " << c.turns << " / " << c.degrees);
    set("TPIEdit", c.pi);
    set("TCircledEdit", c.turns);
    set("TDegreeEdit", c.degrees);
    // Presenting succeeds whenever one angle edit is not "0".
    EXPECT_TRUE(TurtlePresent(s, 1));
    const TurtleState& t = turtleState(s);
    EXPECT_EQ(t.piDivisor, c.p);
    EXPECT_EQ(t.turns, c.n);
    EXPECT_EQ(t.degrees, c.d);
    EXPECT_EQ(text("TPIEdit"), c.piShown);
    EXPECT_EQ(text("TCircledEdit"), c.turnsShown);
    EXPECT_EQ(text("TDegreeEdit"), c.degreesShown);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TurtlePageTest, WithoutAnyAngleThePreviousTurnsStay) {
  // The page starts with an angle that gives 6 turns.
  ASSERT_TRUE(TurtlePresent(s, 1));
  ASSERT_EQ(turtleState(s).turns, 6);
  for (const char* edit : {"TPIEdit", "TCircledEdit", "TDegreeEdit"}) set(edit, "0");
  // With all three edits "0" it fails with a message, and the turns already settled are kept.
  EXPECT_FALSE(TurtlePresent(s, 1));
  EXPECT_TRUE(host.saw("Gotta enter some kinda degree"));
  EXPECT_EQ(turtleState(s).turns, 6);
}

TEST_F(TurtlePageTest, BadNumbersAreReportedAndTheirValuesUsed) {
  set("TPIEdit", "4x");
  set("TZxmaxEdit", "12a4");
  TurtlePresent(s, 1);
  ASSERT_EQ(host.messages.size(), 2u);
  // Each message carries the text that was not a number.
  EXPECT_EQ(host.messages[0].text, "Error in File data Number: \r\n2\r\n4x");
  EXPECT_EQ(host.messages[1].text, "Error in File data Number: \r\n3\r\n12a4");
  // "4x" is used as 4, giving 8 turns, and "12a4" as 12.
  EXPECT_EQ(turtleState(s).turns, 8);
  EXPECT_EQ(turtleState(s).zx, 12);
}

// Each step of the up-down stores the rule shown before it shows the next one.
TEST_F(TurtlePageTest, TheUpDownStoresTheShownRuleAndShowsTheNext) {
  set("TProjEdit", "one");
  // The edit empties because rule 2 has never been given text.
  run("TurtleUpDownNextClick");
  EXPECT_EQ(text("TProjEdit"), "");
  EXPECT_EQ(text("TPruleEdit"), "2");
  EXPECT_EQ(text("TurtleUpDown"), "2");
  set("TProjEdit", "two");
  // Stepping back stores "two" as rule 2 and shows rule 1 again.
  run("TurtleUpDownPrevClick");
  EXPECT_EQ(text("TProjEdit"), "one");
  EXPECT_EQ(turtleState(s).TurtleRules[1], "two");
  // Rule 1 is the lowest, so this click leaves the index as it is.
  run("TurtleUpDownPrevClick");  // no rule 0
  EXPECT_EQ(turtleState(s).TurtleRuleIndex, 1);
  // Sixty clicks stop at rule 52, the last one.
  for (int i = 0; i < 60; ++i) run("TurtleUpDownNextClick");
  EXPECT_EQ(turtleState(s).TurtleRuleIndex, 52);
  EXPECT_EQ(text("TPruleEdit"), "52");
}

TEST_F(TurtlePageTest, ClearEmptiesThePage) {
  run("TurtleUpDownNextClick");
  set("TProjEdit", "FF");
  set("TurtleFileEdit", "mine.vla");
  s.controls.setIndex("TurtleRG", 7);
  // Presenting rule 2 stores "FF" into the rules before the clear.
  TurtlePresent(s, 2);
  // Clear resets every rule and angle, the shown rule, the level item and the file name.
  run("TClearBtnClick");
  const TurtleState& t = turtleState(s);
  for (const std::string& rule : t.TurtleRules) EXPECT_EQ(rule, "");
  EXPECT_EQ(t.TurtleRuleIndex, 1);
  EXPECT_EQ(t.turns, 0);
  for (const char* edit : {"TProjEdit", "TAxiomEdit", "TKanEdit"}) EXPECT_EQ(text(edit), "");
  for (const char* edit : {"TPIEdit", "TCircledEdit", "TDegreeEdit", "TXMinEdit", "TYMinEdit"})
    EXPECT_EQ(text(edit), "0");
  EXPECT_EQ(text("TPruleEdit"), "1");
  EXPECT_EQ(text("TZxmaxEdit"), "160");
  EXPECT_EQ(text("TZymaxEdit"), "120");
  EXPECT_EQ(text("TurtleFileEdit"), "Turtle.vla");
  EXPECT_EQ(s.controls.index("TurtleRG"), 0);
}

}  // namespace
}  // namespace vorlane
