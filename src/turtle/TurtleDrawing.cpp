/*
 * Runs a turtle drawing from start to finish. It writes the title, expands the rule set to the
 * level and shows the command count, then draws in two passes over the same commands. The extent
 * pass measures the box the turtle reaches, and its command count caps the drawing pass, so a stop
 * or a fault in the first pass also bounds the second. A bracket fault is reported only after the
 * picture is marked changed, so what was drawn stays visible behind the message.
 */
#include "turtle/TurtleDrawing.h"

#include <algorithm>
#include <array>

#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "turtle/LSystem.h"
#include "turtle/TurtleControls.h"
#include "turtle/TurtlePasses.h"
#include "turtle/TurtlePresent.h"
#include "turtle/TurtleState.h"

namespace vorlane {

namespace {

constexpr const char* kConfusion = "State of Confusion";

void writeTitle(Session& s, int level) {
  // The 16-colour set has no entry past 15: higher levels write the title in the complement
  // of the background, which always shows.
  const Colour colour =
      level <= 15 ? s.state.Colors16.entry(level) : complementColour(s.state.BackgroundColor);
  Canvas& canvas = s.ImageSurface.canvas();
  canvas.pen.colour = colour;
  canvas.font.colour = colour;
  canvas.textOut(10, 10,
                 "Turtle  " + s.controls.text(turtle::kFileEdit) + " Level: " + intToText(level));
}

void reportBadTurns(Session& s, int turns) {
  s.host.message("The turtle cannot turn " + intToText(turns) +
                     " times in a circle: nothing drawn.\r\n"
                     "Turns in a circle go from 1 to " +
                     intToText(Turtle::kMaxTurns) + " (PI / ?? from 1, degrees from 1 to 180).",
                 kConfusion);
}

void reportFault(Session& s, Turtle::Fault fault, std::uint64_t command) {
  const std::string at =
      "Unbalanced brackets: command " + intToText(static_cast<long long>(command));
  if (fault == Turtle::Fault::CloseWithoutOpen)
    s.host.message(at + " is a \"]\" without a \"[\" before it.\r\nThe drawing stops there.",
                   kConfusion);
  else
    s.host.message(at + " opens more than " +
                       intToText(static_cast<long long>(Turtle::kMaxBranches)) +
                       " branches at once.\r\nThe drawing stops there.",
                   kConfusion);
}

struct DrawOptions {
  TurtleTitle title = TurtleTitle::Written;
  bool reportTurns = true;  // a message when the turns cannot be drawn
};

void drawTurtle(Session& s, int level, const DrawOptions& options) {
  // The level is held within 0..LSystem::kMaxLevel before the title shows it, so the title names
  // the level that is actually expanded.
  level = std::clamp(level, 0, LSystem::kMaxLevel);
  if (options.title == TurtleTitle::Written) writeTitle(s, level);
  const TurtleState& state = turtleState(s);
  const LSystem system(state.axiom, state.alphabet, state.TurtleRules, level);
  // The count is shown even when the turns are invalid and nothing is drawn.
  s.controls.setText(turtle::kLengthEdit, commandCountText(system.commandCount()));
  if (!Turtle::validTurns(state.turns)) {
    if (options.reportTurns) reportBadTurns(s, state.turns);
    return;
  }
  Turtle turtle(state.turns);
  TurtleExtent extent{};
  const TurtlePass measured = measureTurtle(s, system, turtle, extent);
  // A stop or a fault in the extent pass leaves the commands measured so far to be drawn.
  const TurtlePixels pixels(extent, s.state.ImageWidth, s.state.ImageHeight);
  drawTurtlePass(s, system, turtle, pixels, measured.commands);
  s.host.pictureChanged();
  // The fault lies at the command after the last one obeyed, because a failed step is not counted.
  // With 7 commands obeyed, the 8th is the bracket that failed.
  if (measured.fault != Turtle::Fault::None) reportFault(s, measured.fault, measured.commands + 1);
}

}  // namespace

int turtleLevel(int item) {
  constexpr std::array<int, 5> kHigh = {25, 30, 60, 90, 180};
  // For example, item 3 is level 4, item 22 is kHigh[2] = 60, and -1 (no selection) falls through
  // to 1.
  if (item >= 0 && item < 20) return item + 1;
  if (item >= 20 && item < 25) return kHigh[static_cast<std::size_t>(item - 20)];
  return 1;
}

std::string commandCountText(long double count) {
  constexpr long double kExactBelow = 18446744073709551616.0L;  // 2^64
  // Below 2^64 the count converts exactly to unsigned long long. At or above 2^64 that conversion
  // would overflow, so the extended text is used.
  if (count < kExactBelow) return std::to_string(static_cast<unsigned long long>(count));
  return realToText(count);
}

void DrawTurtle(Session& s, int level, TurtleTitle title) {
  drawTurtle(s, level, {.title = title});
}

void TurtleRun(Session& s, TurtleTitle title) {
  // A false result means the state kept its earlier angle, so no second message about turns
  // follows the page's own message.
  const bool angleGiven = TurtlePresent(s, turtleState(s).TurtleRuleIndex);
  // Without any angle the page has just said so.
  drawTurtle(s, turtleLevel(s.controls.index(turtle::kLevelGroup)),
             {.title = title, .reportTurns = angleGiven});
}

void TurtleOKClick(Session& s) {
  BeginRender(s);
  TurtleRun(s);
  FinishRender(s);
}

}  // namespace vorlane
