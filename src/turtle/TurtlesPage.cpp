/*
 * Registers the Turtles page: its controls, each with a label, starting text and hint, and the
 * handlers that connect the Display, Load, Save, Clear and rule-arrow buttons to the turtle
 * functions. The Iterations list built here has to match turtleLevel, which maps item k to the
 * level printed on it.
 */
#include "turtle/TurtlesPage.h"

#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "turtle/TurtleControls.h"
#include "turtle/TurtleDrawing.h"
#include "turtle/TurtleFileCommands.h"
#include "turtle/TurtlePresent.h"

namespace vorlane {

namespace {

using builders::edit;
using namespace turtle;

// The window that the page's controls and handlers all belong to.
constexpr const char* kWindow = "TMathForm";
constexpr const char* kAngleHint = "Enter this or degrees";
// Shared by the rule up-down and both of its arrow handlers.
constexpr const char* kRuleHint = "Rotate rules|Change which Production rule is displayed";

std::vector<ControlDef> turtlesPageControls() {
  std::vector<std::string> levels;
  // Items 1..20, then 25, 30, 60, 90 and 180: 25 items in all, the count of indexes the file
  // loader accepts for the Iterations group.
  for (int i = 1; i <= 20; ++i) levels.push_back(std::to_string(i));
  for (const char* level : {"25", "30", "60", "90", "180"}) levels.emplace_back(level);
  // The starting texts form a complete drawing: axiom F, rule 1 F-F++F-F for the letter F, and 6
  // turns of 60 degrees.
  return {
      edit(kAxiomEdit, "Axiom (string):", "F", "Base data|Iterations are inserted into Axiom"),
      edit(kAlphabetEdit, "Production rule alpha(s)  (string of all) :", "F"),
      edit(kRuleEdit, "Production (string):", "F-F++F-F", "Production rules"),
      edit(kRuleNumberEdit, "Production rule # :", "1"),
      builders::upDown(kRuleUpDown, "1", kRuleHint),
      edit(kPiEdit, "PI / ??    OR Turns n circle  OR Degrees", "3", kAngleHint),
      edit(kTurnsEdit, "", "6", kAngleHint),
      edit(kDegreeEdit, "", "60", "Enter this or PI's divisor"),
      builders::radio(kLevelGroup, "Iterations", levels, 0, "Level|Intensity of turtle"),
      edit(kXEdit, "X", "0"),
      edit(kYEdit, "Y", "0"),
      edit(kZxEdit, "Zx", "640"),
      edit(kZyEdit, "Zy", "480"),
      edit(kLengthEdit, "Computed String Length", "0"),
      edit(kPenUpLevelEdit, "Do f level:", "0",
           "f Pen up|When to start using f as a Pen up Command"),
      edit(kFileEdit, "", kDefaultFileName, "File Name"),
  };
}

}  // namespace

// Each handler is bound to its name on the TMathForm window. The two arrow handlers differ only in
// the direction they pass to SelectNextTurtleFun.
void registerTurtlesPage(Registry& r) {
  r.addControls(kWindow, kPage, turtlesPageControls());
  r.addHandler({.name = "TurtleOKClick",
                .caption = "&Display",
                .window = kWindow,
                .run = TurtleOKClick,
                .hint = "Run Display|Run Turtles selection onto Display"});
  r.addHandler({.name = "TFileOpenClick",
                .caption = "Load",
                .window = kWindow,
                .run = TFileOpenClick,
                .hint = "Load|Load a Turtle file"});
  r.addHandler({.name = "TFileSaveClick",
                .caption = "Save",
                .window = kWindow,
                .run = TFileSaveClick,
                .hint = "Save}Save a Turtle File"});
  r.addHandler({.name = "TClearBtnClick",
                .caption = "Clear",
                .window = kWindow,
                .run = TClearBtnClick,
                .hint = "Clear all data"});
  // The two arrows of the rule up-down.
  r.addHandler({.name = "TurtleUpDownNextClick",
                .caption = "Up",
                .window = kWindow,
                .run = [](Session& s) { SelectNextTurtleFun(s, true); },
                .hint = kRuleHint});
  r.addHandler({.name = "TurtleUpDownPrevClick",
                .caption = "Down",
                .window = kWindow,
                .run = [](Session& s) { SelectNextTurtleFun(s, false); },
                .hint = kRuleHint});
}

}  // namespace vorlane
