/*
 * Moves the Turtles page into the turtle state and back. The angle is settled from the first of
 * its three edits whose text is not "0", and the shown rule is stored under its number. The rule
 * arrows store the current rule before they switch to a neighbouring one. TurtleNext runs the
 * other way, from the state to the rule edit and its number displays.
 */
#include "turtle/TurtlePresent.h"

#include <algorithm>
#include <climits>

#include "core/Host.h"
#include "core/NumberText.h"
#include "core/Session.h"
#include "turtle/PageNumbers.h"
#include "turtle/TurtleControls.h"
#include "turtle/TurtleState.h"

namespace vorlane {

namespace {

using namespace turtle;

// Turns are twice the PI divisor, held within int: a divisor of 3 gives 6 turns, and one above
// INT_MAX/2 gives INT_MAX, which validTurns then refuses.
int twice(int p) {
  return static_cast<int>(
      std::clamp(2LL * p, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// "div" that gives 0 for a zero divisor instead of failing.
int quotientOrZero(int a, int b) {
  return b == 0 ? 0 : a / b;
}

bool settleAngle(Session& s, TurtleState& t) {
  Controls& c = s.controls;
  // Only the exact text "0" passes an edit over; an empty edit or "00" is taken as given and goes
  // to editNumber.
  if (c.text(kPiEdit) != "0") {
    t.piDivisor = editNumber(s, kPiEdit);
    t.turns = twice(t.piDivisor);
    c.setText(kTurnsEdit, intToText(t.turns));
    // Degrees follow by integer division: 6 turns give 60, 7 turns give 51, and any turns above
    // 360 give 0.
    t.degrees = quotientOrZero(360, t.turns);
    c.setText(kDegreeEdit, intToText(t.degrees));
  } else if (c.text(kTurnsEdit) != "0") {
    t.turns = editNumber(s, kTurnsEdit);
    t.piDivisor = editNumber(s, kPiEdit);
    t.degrees = quotientOrZero(360, t.turns);
    c.setText(kDegreeEdit, intToText(t.degrees));
  } else if (c.text(kDegreeEdit) != "0") {
    t.degrees = editNumber(s, kDegreeEdit);
    // For example, 60 degrees gives divisor 3 and so 6 turns. 50 degrees also gives 3, so the
    // drawn angle can differ from the degrees typed.
    t.piDivisor = quotientOrZero(180, t.degrees);
    c.setText(kPiEdit, intToText(t.piDivisor));
    t.turns = twice(t.piDivisor);
    c.setText(kTurnsEdit, intToText(t.turns));
  } else {
    s.host.message("Gotta enter some kinda degree", kProgramCaption);
    return false;
  }
  return true;
}

void showRuleNumber(Session& s, int number) {
  s.controls.setText(kRuleNumberEdit, intToText(number));
  s.controls.setText(kRuleUpDown, intToText(number));
}

}  // namespace

bool TurtlePresent(Session& s, int ruleNumber) {
  TurtleState& t = turtleState(s);
  t.axiom = s.controls.text(kAxiomEdit);
  t.alphabet = s.controls.text(kAlphabetEdit);
  const bool angleGiven = settleAngle(s, t);
  t.x = editNumber(s, kXEdit);
  t.y = editNumber(s, kYEdit);
  t.zx = editNumber(s, kZxEdit);
  t.zy = editNumber(s, kZyEdit);
  if (ruleNumber >= 1 && ruleNumber <= kTurtleRuleCount)
    t.TurtleRules[static_cast<std::size_t>(ruleNumber - 1)] = s.controls.text(kRuleEdit);
  return angleGiven;
}

void SelectNextTurtleFun(Session& s, bool up) {
  TurtleState& t = turtleState(s);
  if (up ? t.TurtleRuleIndex >= kTurtleRuleCount : t.TurtleRuleIndex <= 1) return;
  TurtlePresent(s, t.TurtleRuleIndex);
  // The page is stored under the old index before the index moves, so the rule being left is kept.
  t.TurtleRuleIndex += up ? 1 : -1;
  TurtleNext(s);
}

void TurtleNext(Session& s) {
  const TurtleState& t = turtleState(s);
  s.controls.setText(kRuleEdit, t.TurtleRules[static_cast<std::size_t>(t.TurtleRuleIndex - 1)]);
  showRuleNumber(s, t.TurtleRuleIndex);
}

void TClearBtnClick(Session& s) {
  TurtleState& t = turtleState(s);
  Controls& c = s.controls;
  for (std::string& rule : t.TurtleRules) rule.clear();
  t.axiom.clear();
  t.alphabet.clear();
  c.setText(kRuleEdit, "");
  c.setText(kAxiomEdit, "");
  c.setText(kAlphabetEdit, "");
  t.TurtleRuleIndex = 1;
  showRuleNumber(s, 1);
  for (const char* edit : {kPiEdit, kTurnsEdit, kDegreeEdit, kXEdit, kYEdit}) c.setText(edit, "0");
  t.piDivisor = t.turns = t.degrees = 0;
  c.setIndex(kLevelGroup, 0);
  c.setText(kZxEdit, intToText(s.state.ImageWidth));
  c.setText(kZyEdit, intToText(s.state.ImageHeight));
  c.setText(kFileEdit, kDefaultFileName);
}

}  // namespace vorlane
