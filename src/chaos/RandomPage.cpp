/*
 * Declares the Random page and hooks up its Display command. randomPageControls gives the
 * eight-item motion group with the first item chosen, and the r, d and t edits with defaults 1.1,
 * 2.2 and 50. registerRandomPage adds them as page "RandomPage" of window TMathForm and registers
 * MGBMOKBtnClick for the same window.
 */
#include "chaos/RandomPage.h"

#include "chaos/RandomDispatch.h"
#include "core/ControlBuilders.h"
#include "core/Registry.h"

namespace vorlane {

namespace {

using builders::edit;
using builders::radio;

std::vector<ControlDef> randomPageControls() {
  using namespace randompage;
  return {
      radio(kMotionGroup, "Random ( Brownian )  Motion",
            {"One D Random [r]", "Two D Linear [r]", "Fractal <t>, Gaussian [r] [d] [t]",
             "White , 1/f,  Brownian [r] [d]", "Cellar Walk (Click it to Stop)",
             "Wrapped (Click it to Stop)", "Zapped (Click it to Stop)",
             "HiFi Lines (Click it to Stop)"},
            0),
      edit(kREdit, "r", "1.1"),
      edit(kDEdit, "d", "2.2"),
      edit(kTimeEdit, "t", "50"),
  };
}

}  // namespace

void registerRandomPage(Registry& r) {
  r.addControls("TMathForm", "RandomPage", randomPageControls());
  r.addHandler({.name = "MGBMOKBtnClick",
                .caption = "&Display",
                .window = "TMathForm",
                .run = MGBMOKBtnClick,
                .hint = "Run Display|Run Random selection onto Display"});
}

}  // namespace vorlane
