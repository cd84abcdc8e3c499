/*
 * Registers the Mtns page of the TMathForm window. Display generates the chosen landscape type
 * from the r and d edits between BeginRender and FinishRender, then records the type in the
 * elevation model. Set up Canvas rewrites the edits and copies X, Y, Zx and Zy into the session's
 * MountainState. Save runs MtnsSaveClick, and Mouse does nothing.
 */
#include "elevation/MtnsPage.h"

#include <string>

#include "core/Codefx.h"
#include "core/ControlBuilders.h"
#include "core/NumberText.h"
#include "core/Registry.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "elevation/MountainEdits.h"
#include "elevation/MountainSaving.h"
#include "elevation/Mountains.h"

namespace vorlane {

namespace {

using builders::edit;
using builders::radio;

constexpr const char* kWindow = "TMathForm";
constexpr const char* kPage = "Mtns";

std::vector<ControlDef> mtnsPageControls() {
  return {
      radio("MtnsRG", "Fractal   Land Scapes",
            {"Fractal Mountains [r] [d] (1.8,1.2)   Quick 48",
             "Fractal Mountains [r] [d] (1.8,1.2)   Slow 120",
             "Fractal Grid Mtns  [r] [d]              Stalled 480"},
            0, "Land Scape choice"),
      edit("MtnsREdit", "r", "1.8", "Rate"),
      edit("MtnsDEdit", "d", "1.2"),
      edit("MtnsXEdit", "X", "0"),
      edit("MtnsYEdit", "Y", "0"),
      edit("MtnsZxEdit", "Zx", "640"),
      edit("MtnsZyEdit", "Zy", "480"),
      edit("MtnsHEdit", "h", "22"),
      edit("MtnsIEdit", "i", "10", "Increase"),
      edit("MtnsGEdit", "g", "90"),
      edit("MtnsKEdit", "k", "20"),
      edit("MtnsFileEdit", "File", "Fractal.vlm"),
  };
}

// Converts a control's text to an integer, hands the text and the conversion's error position to
// Codefx, and returns the converted value either way.
std::int32_t readBack(Session& s, const char* name) {
  const std::string& text = s.controls.text(name);
  const Converted<std::int32_t> v = textToInt(text);
  Codefx(s, text, v.errorPos);
  return v.value;
}

}  // namespace

void MtnsDisplayClick(Session& s) {
  const int type = s.controls.index("MtnsRG");
  // A negative index means no entry is chosen; the three entries give types 0 to 2, the fractal
  // mountains.
  if (type < 0) return;
  const auto edits = readMountainEdits(s);
  // Edits that cannot be read stop the command before any rendering begins.
  if (!edits) return;
  BeginRender(s);
  MountainGeneration(s, type, edits->r, edits->d);
  // The type is recorded whatever MountainGeneration returned.
  elevationModel(s).ElevationModelType = type;
  FinishRender(s);
}

void MtnsClearClick(Session& s) {
  Controls& c = s.controls;
  c.setText("MtnsREdit", "3.0");
  c.setText("MtnsDEdit", "0.3");
  c.setText("MtnsGEdit", "90");
  c.setText("MtnsHEdit", "20");
  c.setText("MtnsIEdit", "2");
  c.setText("MtnsKEdit", "20");
  // X is not rewritten and keeps its text. Zx and Zy take the image size, so an 800 by 600 image
  // gives Zx 800 and Zy 600.
  c.setText("MtnsYEdit", "0");
  c.setText("MtnsZxEdit", intToText(s.state.ImageWidth));
  c.setText("MtnsZyEdit", intToText(s.state.ImageHeight));
  MountainState& ms = mountainState(s);
  // The window values are parsed back from the edit texts, so MountainState matches what the page
  // now shows.
  ms.X = readBack(s, "MtnsXEdit");
  ms.Y = readBack(s, "MtnsYEdit");
  ms.Zx = readBack(s, "MtnsZxEdit");
  ms.Zy = readBack(s, "MtnsZyEdit");
}

void registerMtnsPage(Registry& r) {
  r.addControls(kWindow, kPage, mtnsPageControls());
  r.addHandler({.name = "MtnsDisplayClick",
                .caption = "Display",
                .window = kWindow,
                .run = MtnsDisplayClick,
                .hint = "Run Display|Run Mtn selection onto Display"});
  r.addHandler({.name = "MtnsSaveClick",
                .caption = "Save",
                .window = kWindow,
                .run = MtnsSaveClick,
                .hint = "Save|Save a Mtn File"});
  r.addHandler({.name = "MtnsClearClick",
                .caption = "Set up Canvas",
                .window = kWindow,
                .run = MtnsClearClick,
                .hint = "Set up Canvas"});
  r.addHandler({.name = "MtnsMouseClick",
                .caption = "Mouse",
                .window = kWindow,
                .run = [](Session&) {},
                .hint = "Mouse Coordinates|View Mtn X,Y Coordinates"});
}

}  // namespace vorlane
