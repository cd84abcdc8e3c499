/*
 * Turns each kFractalPages entry into a page of the Fractals window with the same prefixed
 * controls, adds extras to the FM page and a hint to the FDO page, then adds four fixed pages. The
 * Recorder page carries Memo1, which FractalLog writes to. fractalPage finds an entry by its exact
 * prefix.
 */
#include "fractals/FractalPages.h"

#include <cstring>
#include <stdexcept>

#include "core/ControlBuilders.h"
#include "core/Registry.h"

namespace vorlane {

namespace {

using builders::edit;
using builders::radio;

// Set Selection always gets five items, the four shared ones plus the page's fifth. Colors gets a
// fifth item only when fifthColourItem is non-empty, so the Newton and Working pages keep four.
// FileEdit and SaveEdit start with their own control name as text, for example "FMFileEdit".
std::vector<ControlDef> generatorPageControls(const FractalPage& p) {
  std::vector<std::string> setItems(kSetSelectionItems.begin(), kSetSelectionItems.end());
  setItems.emplace_back(p.fifthSetItem);
  std::vector<std::string> colourItems(kColourItems.begin(), kColourItems.end());
  if (*p.fifthColourItem != '\0') colourItems.emplace_back(p.fifthColourItem);
  const std::string prefix = p.prefix;
  return {
      radio(prefix + "SetRG", "Set Selection", setItems, p.initialSetSelection,
            "What to do, What to do"),
      radio(prefix + "ColorRG", "Colors", colourItems, 0, "Select these from Main Options Menu"),
      edit(prefix + "Edit", "Iterations", "64"),
      edit(prefix + "FileEdit", "File Selector", prefix + "FileEdit"),
      edit(prefix + "SaveEdit", "Save a Generated Point, Changing _ for expansion file names",
           prefix + "SaveEdit"),
      edit(prefix + "FXMaxEdit", "FXMax", p.fxMax),
      edit(prefix + "FXMinEdit", "FXMin", p.fxMin),
      edit(prefix + "FYMaxEdit", "FYMax", p.fyMax),
      edit(prefix + "FYMinEdit", "FYMin", p.fyMin),
      edit(prefix + "FHQEdit", "FHQ", p.fhq),
      edit(prefix + "FVPEdit", "FVP", p.fvp),
  };
}

// Each 3D toggle uses the same caption and hint; only its control name differs.
ControlDef toggle(std::string name) {
  return builders::check(std::move(name), ControlKind::Toggle, "Make 3D Elevations",
                         "Make 3D Elevations");
}

}  // namespace

// The search is linear over the five entries and needs an exact match, so "FD" never matches
// "FDO". An unknown prefix throws out_of_range carrying that prefix.
const FractalPage& fractalPage(const char* prefix) {
  for (const FractalPage& p : kFractalPages)
    if (std::strcmp(p.prefix, prefix) == 0) return p;
  throw std::out_of_range(prefix);
}

void registerFractalWindowPages(Registry& r) {
  for (const FractalPage& p : kFractalPages) {
    // The hint starts empty; only the FDO page gets one below.
    PageDef page{"TFractalForm", p.name, p.caption, "", p.helpTopic, generatorPageControls(p)};
    if (std::strcmp(p.prefix, "FM") == 0) {
      page.controls.push_back(toggle("MandelbrotSets3D"));
      page.controls.push_back(toggle("JuliaPoints3D"));
      // The panel behind the run buttons: checked shows the active-caption colour.
      page.controls.push_back(builders::check("Mandel3DPanel", ControlKind::CheckBox, ""));
    }
    if (std::strcmp(p.prefix, "FDO") == 0) page.hint = "Dragon Outlines";
    r.addPage(std::move(page));
  }
  // The fixed pages take help topics 1600 to 1900. Only the Recorder page has a control.
  r.addPage({"TFractalForm", "Blanket", "&Blanket", "Rainy days and Sundays", 1600, {}});
  ControlDef memo = builders::check("Memo1", ControlKind::Memo, "", "Fractal Data dumped here");
  r.addPage({"TFractalForm", "RecordReader", "&Recorder", "", 1700, {memo}});
  r.addPage({"TFractalForm", "Color16Picker", "16 &Picks", "", 1800, {}});
  r.addPage(
      {"TFractalForm", "ColorPicker", "256 &Color Picker", "Range, Ranges, Rangest", 1900, {}});
}

}  // namespace vorlane
