/*
 * Registers the Math Graphics window. The pages go first, then the buttons, then a handler for
 * each radio group of the attractors and Iterated Fun pages that keeps those groups exclusive. The
 * group handlers must come after the pages, because their captions are taken from the controls of
 * pages already registered. The buttons come from small tables: help buttons open a help topic,
 * mouse buttons flip CenteredCoords, idle buttons do nothing, and four vista colour buttons each
 * pick one vista colour.
 */
#include "mathgraphics/MathCommands.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "chaos/AttractorsDispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "mathgraphics/IteratedFunDispatch.h"
#include "mathgraphics/MathPageControls.h"
#include "mathgraphics/RadioGroups.h"
#include "mathgraphics/VistaColours.h"

namespace vorlane {

namespace {

// Every handler added here belongs to the "TMathForm" window.
void add(Registry& r, std::string name, std::string caption, std::function<void(Session&)> run) {
  r.addHandler({std::move(name), std::move(caption), "TMathForm", std::move(run)});
}

struct HelpButton {
  const char* handler;
  int topic;
};

// The topics match the pages' help topics in kMathPages. For example, MGIFHelpClick opens 2400,
// the Iterated Fun page's topic.
constexpr std::array<HelpButton, 14> kHelpButtons{{
    {"MGPHelpClick", 2200},
    {"MGAHelpClick", 2100},
    {"MGBMHelpBtnClick", 2250},
    {"MGCHelpClick", 2300},
    {"THelpBtnClick", 3100},
    {"FHelpClick", 2450},
    {"MtnsHelpClick", 2900},
    {"MGIFHelpClick", 2400},
    {"MGTreeHelpClick", 2600},
    {"SkyHelpClick", 2700},
    {"NFHelpClick", 2800},
    {"CollageHelpClick", 3000},
    {"TorsoHelpClick", 2750},
    {"DIYHelpClick", 2500},
}};

// Buttons that toggle the mouse panel between pixel and centred coordinates.
constexpr std::array<const char*, 6> kMouseButtons{"TMouseBtnClick",    "TreeMouserClick",
                                                   "SkyMouserClick",    "NumbMouserClick",
                                                   "CollageMouseClick", "TorsoMouseClick"};

struct Button {
  const char* handler;
  const char* caption;
};

// The Collage and Torso pages' buttons: present, and nothing behind them yet.
constexpr std::array<Button, 8> kIdleButtons{{
    {"CollageRunClick", "Run"},
    {"CollageClearClick", "Set up Canvas"},
    {"CollageOpenClick", "Open"},
    {"CollageSaveClick", "Save"},
    {"TorsoOKClick", "OK"},
    {"TorsoClearClick", "Set up Canvas"},
    {"TorsoOpenClick", "Open"},
    {"TorsoSaveClick", "Save"},
}};

// The caption of a radio group of a page registered before.
std::string groupCaption(const Registry& r, std::string_view group) {
  // The first control with the group's name wins. With no match the caption is empty.
  for (const PageSpec& page : r.pages())
    for (const ControlSpec& control : page.controls)
      if (control.name == group) return control.caption;
  return {};
}

template <std::size_t N>
void addExclusiveGroups(Registry& r, const std::array<const char*, N>& groups) {
  for (const char* group : groups) {
    // Each handler is the group name plus "Click". The lambda copies the whole array, so every
    // handler keeps its own list of the groups to clear.
    add(r, std::string(group) + "Click", groupCaption(r, group),
        [group, groups](Session& s) { clearOtherGroups(s.controls, group, groups); });
  }
}

void registerButtons(Registry& r) {
  add(r, "MGAOKClick", "&Display", MGAOKClick);
  add(r, "MGIFOKClick", "&Display", MGIFOKClick);
  for (const HelpButton& b : kHelpButtons)
    add(r, b.handler, "&Help", [topic = b.topic](Session& s) { s.host.showHelp(topic); });
  for (const char* name : kMouseButtons)
    add(r, name, "Mouse Coordinates", [](Session& s) { s.state.CenteredCoords ^= 1; });
  for (const Button& b : kIdleButtons) add(r, b.handler, b.caption, [](Session&) {});
  // n runs from 1 to 4, giving V1ColorClick through V4ColorClick, each passing its own number to
  // chooseVistaColour.
  for (int n = 1; n <= 4; ++n) {
    add(r, "V" + std::to_string(n) + "ColorClick", "Vista colour " + std::to_string(n),
        [n](Session& s) { chooseVistaColour(s, n); });
  }
}

}  // namespace

void registerMathWindow(Registry& r) {
  registerMathPages(r);
  registerButtons(r);
  addExclusiveGroups(r, attractors::kGroups);
  addExclusiveGroups(r, iterated_fun::kGroups);
}

}  // namespace vorlane
