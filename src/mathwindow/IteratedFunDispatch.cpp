#include "mathwindow/IteratedFunDispatch.h"

#include <string>
#include <vector>

#include "core/ControlBuilders.h"
#include "core/NotYetBuilt.h"
#include "core/RadioGroups.h"
#include "core/Registry.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "mathwindow/MathPages.h"

namespace vorlane {

using namespace iterated_fun;

namespace {

std::vector<ControlDef> iteratedFunPageControls() {
  using builders::edit;
  using builders::radio;
  return {
      radio(
          kFunctionsGroup, "Iterated Functions",
          {"Fern", "4 3D Ferns", "Tree", "Sierpinski what", "Sierpinski when", "Determined Fern",
           "Determined Triangle", "Sierpinski Triangle", "Sierpinski Arches", "Sierpinski Forest"},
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

// The drawing of each item of a group, in item order; null for an item not in this version.
struct GroupDrawings {
  const char* group;
  std::vector<Drawing> items;
};

const std::vector<GroupDrawings>& drawingsInDispatchOrder() {
  static const std::vector<GroupDrawings> drawings{
      {kVistasGroup, std::vector<Drawing>(5, nullptr)},
      {kCirclesGroup, std::vector<Drawing>(3, nullptr)},
      {kFunctionsGroup, std::vector<Drawing>(10, nullptr)},
  };
  return drawings;
}

void drawChosenItem(Session& s, const GroupDrawings& g) {
  const int item = s.controls.index(g.group);
  if (item < 0 || item >= static_cast<int>(g.items.size())) return;
  const Drawing draw = g.items[static_cast<std::size_t>(item)];
  if (draw != nullptr)
    draw(s);
  else
    reportNotYetBuilt(s, std::string(g.group) + ":" + std::to_string(item));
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
  BeginRender(s);
  for (const GroupDrawings& g : drawingsInDispatchOrder()) drawChosenItem(s, g);
  FinishRender(s);
}

}  // namespace vorlane
