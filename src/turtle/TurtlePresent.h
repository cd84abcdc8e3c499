#pragma once

namespace vorlane {

struct Session;

// Reads the page into the turtle state: axiom, alphabet, the angle (settled from the first of
// PI divisor, turns in a circle and degrees whose text is not "0", the other two edits
// rewritten to match), X, Y, Zx, Zy, and the shown rule as rule `ruleNumber`. Bad numbers are
// reported through Codefx. With all three angle edits "0" it says "Gotta enter some kinda
// degree", keeps the previous angle and returns false.
bool TurtlePresent(Session& s, int ruleNumber);

// The rule up-down: reads the page (storing the shown rule), then shows the next or the
// previous rule; nothing happens past rule 52 or before rule 1.
void SelectNextTurtleFun(Session& s, bool up);
// Shows rule TurtleRuleIndex in the rule edit and its number beside it.
void TurtleNext(Session& s);

// Clear: no rules, no axiom or alphabet, no angle, level 1, Zx and Zy the picture size, the
// file name "Turtle.vla".
void TClearBtnClick(Session& s);

}  // namespace vorlane
