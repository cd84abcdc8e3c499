/*
 * Declares the Iterated Fun page's controls and its Display handler. The page has three radio
 * groups, of which only the functions group starts with a choice, and two edits for levels.
 * Display opens a render and, for the vistas, circles and functions groups in that order, tells
 * the user that the chosen item is not available. It then closes the render, so nothing is drawn.
 */
#include "mathgraphics/IteratedFunDispatch.h"

#include <string>

#include "core/ControlBuilders.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "mathgraphics/MathPageControls.h"

namespace vorlane {

using namespace iterated_fun;

std::vector<ControlSpec> iteratedFunPageControls() {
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

namespace {

std::string withoutAccelerator(const std::string& caption) {
  std::string out;
  for (char c : caption)
    if (c != '&') out += c;
  return out;
}

void reportChosenItem(Session& s, const char* group) {
  const int item = s.controls.index(group);
  const std::vector<std::string>& items = s.controls.spec(group).items;
  // A group with no choice (index -1) or an index outside its items gives no message.
  if (item < 0 || item >= static_cast<int>(items.size())) return;
  s.host.message(withoutAccelerator(items[static_cast<std::size_t>(item)]) +
                     " is not available in this version",
                 "State of Confusion");
}

}  // namespace

void MGIFOKClick(Session& s) {
  BeginRender(s);
  // With one group chosen, one message is shown. With several chosen, one message is shown per
  // group, in this order.
  for (const char* group : {kVistasGroup, kCirclesGroup, kFunctionsGroup})
    reportChosenItem(s, group);
  FinishRender(s);
}

}  // namespace vorlane
