/*
 * Builds the Population page's controls and registers its Display command. populationPageControls
 * gives the nine-item equation group with the first item chosen, and the r and d edits;
 * registerPopulationPage adds them as page "Population" of window TMathForm and binds MGPOKClick
 * to that window under its handler name, so a script can run it and list the controls.
 */
#include "chaos/PopulationPage.h"

#include "chaos/PopulationDispatch.h"
#include "core/ControlBuilders.h"
#include "core/Registry.h"

namespace vorlane {

namespace {

using builders::edit;
using builders::radio;

std::vector<ControlDef> populationPageControls() {
  using namespace population;
  return {
      radio(kEquationGroup, "Population Equation",
            {"Bifurcation rx(1-x)  (x=0.5) (r=0.95, d=0.005)",
             "Bifurcation:  expanded (r=3.55, d=0.0005)", "Bifurcation: Input  [r] [d]",
             "Fiegenbaum #'s... see FX text and DIY Memo",
             "Fiegenbaum x(1-x)  (x=0.5) (r=0.95, d=0.005)",
             "Fiegenbaum: expanded (r=3.55, d=0.0005)", "Fiegenbaum: Input  [r] [d]",
             "Malthusian: Pn+1 = R*Pn*(1-Pn)", "Malthusian View 2"},
            0),
      edit(kRateEdit, "r", "3.55"),
      edit(kStepEdit, "d", "0.0005"),
  };
}

}  // namespace

void registerPopulationPage(Registry& r) {
  r.addControls("TMathForm", "Population", populationPageControls());
  r.addHandler({.name = "MGPOKClick",
                .caption = "&Display",
                .window = "TMathForm",
                .run = MGPOKClick,
                .hint = "Run Display|Run Population selection onto Display"});
}

}  // namespace vorlane
