/*
 * Registers the Attractors page of TMathForm: four radio groups and the parameter edits with their
 * default texts, the Display handler, and exclusivity among the four groups. Only the Cycles group
 * starts with a choice (index 0, Rayleigh); the others start at -1. Since the dispatch checks
 * Cycles last, an untouched page draws Rayleigh when Display is pressed.
 */
#include "chaos/AttractorsPage.h"

#include "chaos/AttractorsDispatch.h"
#include "core/ControlBuilders.h"
#include "core/RadioGroups.h"
#include "core/Registry.h"

namespace vorlane {

namespace {

using builders::edit;
using builders::radio;

// The edits of the parameter that stays fixed across views (KEdit2, k2Edit1) are painted
// aqua by the window.
std::vector<ControlDef> attractorsPageControls() {
  using namespace attractors;
  // The Strange Chemicals items sit at indexes 0..6 for chemicals A..G, and Alphabet Soup at 7,
  // which matches kAlphabetSoupItem.
  return {
      radio(kCyclesGroup, "Cycles of Limit", {"Rayleigh", "Vanderpol", "Brusselator", "All 3 in 1"},
            0),
      radio(kStrangeGroup, "Strange Attractors",
            {"Lorenz (x,y,z)", "Vortex (x,z)", "Duffing", "Rossler", "Henon Stairs"}, -1),
      radio(kChemicalsGroup, "Strange Chemicals",
            {"Achoo", "Beckon", "Corkscrew", "D  ...3+V", "E  ...3", "F  ...2+V", "Google 2",
             "Alphabet Soup"},
            -1),
      radio(kStrangerGroup, "Stranger   Attractors",
            {"Kaneko [ ]", "Kaneko.2 [ ]", "Henon Range [ ]"}, -1),
      edit(kKanekoEdits[0], "A", "1.3"),
      edit(kKanekoEdits[1], "Epsilon", "0.1"),
      edit(kKanekoEdits[2], "Step", "0.01"),
      edit(kKanekoEdits[3], "Views", "30"),
      edit(kKanekoEdits[4], "Points", "3000"),
      edit(kKaneko2Edits[0], "A", "0.3"),
      edit(kKaneko2Edits[1], "B", "1.75"),
      edit(kKaneko2Edits[2], "Step", "0.02"),
      edit(kKaneko2Edits[3], "Views", "36"),
      edit(kKaneko2Edits[4], "Points", "3000"),
      edit(kHenonRangeEdits[0], "Angle (radians)", "1.42"),
      edit(kHenonRangeEdits[1], "Step", "0.02"),
      edit(kHenonRangeEdits[2], "Views", "3"),
  };
}

}  // namespace

void registerAttractorsPage(Registry& r) {
  r.addControls("TMathForm", "Attractors", attractorsPageControls());
  // The run field binds the button to the dispatch function; in the caption, "&" marks D as the
  // keyboard accelerator.
  r.addHandler({.name = "MGAOKClick",
                .caption = "&Display",
                .window = "TMathForm",
                .run = MGAOKClick,
                .hint = "Run Display|Run Attractor selection onto Display"});
  // Choosing an item in one group clears the others. This keeps at most one group with a choice,
  // so the dispatch's first-found order runs the user's latest pick.
  addExclusiveGroups(r, "TMathForm", attractors::kGroups);
}

}  // namespace vorlane
