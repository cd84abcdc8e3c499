#include "mathwindow/IteratedFunDispatch.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/Codefx.h"
#include "core/ControlBuilders.h"
#include "core/NumberText.h"
#include "core/RadioGroups.h"
#include "core/Registry.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "ifs/BarnsleyFern.h"
#include "ifs/ChaosGames.h"
#include "ifs/DeterminedIfs.h"
#include "ifs/RandomIterationIfs.h"
#include "ifs/RecursiveTree.h"
#include "mathwindow/MathPages.h"
#include "scenes/ApollonianCircles.h"
#include "scenes/CannedVistas.h"
#include "scenes/PharaohsCollar.h"

namespace vorlane {

using namespace iterated_fun;

namespace {

std::vector<ControlDef> iteratedFunPageControls() {
  using builders::edit;
  using builders::radio;
  return {
      radio(kFunctionsGroup, "Iterated Functions",
            {"Fern", "4 3D Ferns", "Tree", "Sierpinski what", "Sierpinski when", "Determined Fern",
             "Determined Triangle", "Sierpinski Triangle", "Sierpinski Arches", "Sierpinski Forest",
             "Sierpinski Level [n]"},
            0, "Pete and Repeate were sitting on a log..."),
      radio(kVistasGroup, "Vistas",
            {"Hello, Buttes", "Puerto Rico Peak", "Forest for the Trees", "Lights on, Nobody home",
             "Earth Viewed from Moon"},
            -1, "Pete fell off..."),
      radio(kCirclesGroup, "Trees and Circles",
            {"Tree", "Apolliania's Circles [1..8]", "Pharoah's Collar Boned"}, -1,
            "Who was left ?"),
      edit(kApollianiaEdit, "", "4", "Apolliania needs input"),
      edit(kSierpinskiEdit, "", "4", "Sierpinski needs input"),
  };
}

using Drawing = void (*)(Session&);
// Checks what a drawing needs before anything is drawn; false after saying what is wrong.
using Readiness = bool (*)(Session&);

struct ItemDrawing {
  Drawing draw = nullptr;
  Readiness ready = nullptr;
};

// The drawing of each item of a group, in item order.
struct GroupDrawings {
  const char* group;
  std::vector<ItemDrawing> items;
};

// The level of the Sierpinski edit, a bad number reported through Codefx; the level divides,
// so it must be 1 or more.
bool sierpinskiLevelReady(Session& s) {
  const std::string text = s.controls.text(kSierpinskiEdit);
  const Converted<std::int32_t> n = textToInt(text);
  Codefx(s, text, n.errorPos);
  if (n.value >= 1) return true;
  s.host.message("Sierpinski needs a level of 1 or more, not " + intToText(n.value),
                 "State of Confusion");
  return false;
}

void drawSierpinskiLevel(Session& s) {
  SierpinskiLevel(s, textToInt(s.controls.text(kSierpinskiEdit)).value);
}

// The circles' level from their edit, a bad number reported through Codefx; the drawing
// keeps the level to 1..8.
void drawApollonianCircles(Session& s) {
  const std::string text = s.controls.text(kApollianiaEdit);
  const Converted<std::int32_t> level = textToInt(text);
  Codefx(s, text, level.errorPos);
  ApollonianCircles(s, level.value);
}

const std::vector<GroupDrawings>& drawingsInDispatchOrder() {
  static const std::vector<GroupDrawings> drawings{
      {kVistasGroup,
       {{HelloButtes},
        {PuertoRicoPeak},
        {ForestForTheTrees},
        {LightsOnNobodyHome},
        {EarthViewedFromMoon}}},
      {kCirclesGroup, {{DrawFixedTree}, {drawApollonianCircles}, {PharaohsCollar}}},
      {kFunctionsGroup,
       {{IteratedFern},
        {DrawFourViewFern},
        {IteratedTree},
        {IteratedSierpinskiWhat},
        {IteratedSierpinskiWhen},
        {DeterminedFern},
        {DeterminedTriangle},
        {SierpinskiTriangle},
        {SierpinskiArches},
        {SierpinskiForest},
        {drawSierpinskiLevel, sierpinskiLevelReady}}},
  };
  return drawings;
}

// The drawings of the chosen items that can start; items that are not ready say so instead.
// `anyChosen` tells whether a group had a choice at all.
std::vector<Drawing> drawingsToStart(Session& s, bool& anyChosen) {
  std::vector<Drawing> start;
  anyChosen = false;
  for (const GroupDrawings& g : drawingsInDispatchOrder()) {
    const int item = s.controls.index(g.group);
    if (item < 0 || item >= static_cast<int>(g.items.size())) continue;
    anyChosen = true;
    const ItemDrawing& d = g.items[static_cast<std::size_t>(item)];
    if (d.ready == nullptr || d.ready(s)) start.push_back(d.draw);
  }
  return start;
}

}  // namespace

void registerIteratedFunPage(Registry& r) {
  r.addControls(kMathWindow, "IteratedFun", iteratedFunPageControls());
  r.addHandler({.name = "MGIFOKClick",
                .caption = "&Display",
                .window = kMathWindow,
                .run = MGIFOKClick,
                .hint = "Run Display|Run IF selection onto Display"});
  addExclusiveGroups(r, kMathWindow, kGroups);
}

void MGIFOKClick(Session& s) {
  bool anyChosen = false;
  const std::vector<Drawing> drawings = drawingsToStart(s, anyChosen);
  // Only a drawing that really starts clears the picture (nothing chosen: the cleared picture).
  if (anyChosen && drawings.empty()) return;
  BeginRender(s);
  for (Drawing draw : drawings) draw(s);
  FinishRender(s);
}

}  // namespace vorlane
