/*
 * Registers every entry of kMathPages as a page of the TMathForm window, in table order. Each
 * page's controls are looked up by its name, and a page not listed in pageControls gets none. The
 * DIY page's only control is an edit that starts at "0".
 */
#include <string_view>

#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "mathgraphics/MathPageControls.h"
#include "mathgraphics/MathPages.h"
#include "mathgraphics/VistaColours.h"

namespace vorlane {

namespace {

std::vector<ControlSpec> diyPageControls() {
  return {builders::edit(kVistaColoursChanged, "Vista colours shown", "0")};
}

std::vector<ControlSpec> pageControls(std::string_view page) {
  if (page == "Attractors") return attractorsPageControls();
  if (page == "IteratedFun") return iteratedFunPageControls();
  if (page == "Collage") return collagePageControls();
  if (page == "Torso") return torsoPageControls();
  if (page == "DIY") return diyPageControls();
  return {};
}

}  // namespace

void registerMathPages(Registry& registry) {
  for (const MathPage& page : kMathPages)
    registry.addPage(
        {"TMathForm", page.name, page.caption, page.hint, page.helpTopic, pageControls(page.name)});
}

}  // namespace vorlane
