/*
 * Registers the Curves page of the math window: its radio groups, the Display handler bound to
 * MGCOKClick, and the mutual clearing of the six curve groups.
 */
#include "curves/CurvesPage.h"

#include "core/ControlBuilders.h"
#include "core/RadioGroups.h"
#include "core/Registry.h"
#include "curves/CurvesDispatch.h"

namespace vorlane {

namespace {

using builders::radio;

std::vector<ControlDef> curvesPageControls() {
  using namespace curves;
  // Each group's items must stay in the order of its procedures in the dispatch table, since
  // curveProcedure picks a procedure by item position.
  return {
      radio(kCesaroSnowGroup, "Cesaro and Snow",
            {"Cesaro", "Cesaro MD", "Cesaro x2", "Polya", "!Polya Gosper", "Snow 7", "Snowhall",
             "Snow 13"},
            -1),
      radio(kVonKochGroup, "Von Koch",
            {"Snowflake", "Gosper", "Koch Hex 8", "Koch 3", "Koch 8", "Koch 18", "Koch 32",
             "Koch 50"},
            -1),
      radio(kPeanoGroup, "Peano", {"Peano", "Peano Mod"}, 0),
      radio(kHilbertGroup, "Hilbert", {"Hilbert", "Hilbert 2", "Hilbert 3D"}, -1),
      radio(kSierpinskiGroup, "Sierpinski", {"Sierpinski", "Sier Box", "Sier Gasket"}, -1),
      radio(kDragonGroup, "Dragon Curves", {"H - H Dragon", "Twin Dragon"}, -1),
      radio(kIterationsGroup, "Iterations", {"Auto", "1", "2", "3", "4", "5", "6", "7", "8"}, 0),
  };
}

}  // namespace

void registerCurvesPage(Registry& r) {
  r.addControls("TMathForm", "Curves", curvesPageControls());
  r.addHandler({.name = "MGCOKClick",
                .caption = "&Display",
                .window = "TMathForm",
                .run = MGCOKClick,
                .hint = "Run Display|Run Curves selection onto Display"});
  // Only the six curve groups are exclusive; Iterations is not in kGroups, so it keeps its choice.
  addExclusiveGroups(r, "TMathForm", curves::kGroups);
}

}  // namespace vorlane
