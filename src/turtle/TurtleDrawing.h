#pragma once

#include <string>

namespace vorlane {

struct Session;

// The level of an item of the Iterations group: items 0..19 are levels 1..20, then 25, 30, 60,
// 90 and 180; no selection (or any other index) is level 1.
int turtleLevel(int item);

// The length shown in TStrLenEdit: the exact count up to 2^64, above it the extended value.
std::string commandCountText(long double count);

// Whether a drawing writes its title line; the vista replay leaves it out.
enum class TurtleTitle { Written, Left };

// Draws the rule set held in the turtle state (axiom, alphabet, rules, turns) rewritten
// `level` times onto the picture, scaled into three quarters of it, and shows the length of
// the command string in TStrLenEdit. Faults end the drawing with a message, what was drawn
// before stays; a click on the picture stops a long drawing.
void DrawTurtle(Session& s, int level, TurtleTitle title = TurtleTitle::Written);

// Reads the page and draws at the level of the Iterations group (the vista runner's replay).
void TurtleRun(Session& s, TurtleTitle title = TurtleTitle::Written);

// The page's run button: TurtleRun inside BeginRender and FinishRender.
void TurtleOKClick(Session& s);

}  // namespace vorlane
