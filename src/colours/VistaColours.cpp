/*
 * Lets the user pick the four vista colours and tells the window to repaint their panels. Each
 * panel's click handler opens the colour dialog. On OK it stores the result in the picture's brush
 * and in V1Color..V4Color, then adds one to a counter kept as text in a DIY edit control; a change
 * of that number triggers the window's repaint.
 */
#include "colours/VistaColours.h"

#include <optional>

#include "core/ControlBuilders.h"
#include "core/NumberText.h"
#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

namespace {

Colour& vistaColour(ProgramState& st, int n) {
  // Any n other than 1, 2 or 3 selects V4Color.
  switch (n) {
    case 1:
      return st.V1Color;
    case 2:
      return st.V2Color;
    case 3:
      return st.V3Color;
    default:
      return st.V4Color;
  }
}

}  // namespace

void SetAllVColors(Session& s) {
  // Each call adds one to the number held in the control, so "4" becomes "5".
  const int count = textToInt(s.controls.text(kVistaColoursChanged)).value;
  s.controls.setText(kVistaColoursChanged, intToText(count + 1LL));
}

void chooseVistaColour(Session& s, int n) {
  const std::optional<Colour> chosen = s.host.colourDialog(s.ImageSurface.canvas().brush.colour);
  if (!chosen) return;
  s.ImageSurface.canvas().brush.colour = *chosen;
  vistaColour(s.state, n) = *chosen;
  SetAllVColors(s);
}

void registerVistaColours(Registry& r) {
  r.addControls("TMathForm", "DIY",
                {builders::edit(kVistaColoursChanged, "Vista colours shown", "0")});
  for (int n = 1; n <= 4; ++n) {
    r.addHandler({.name = "V" + std::to_string(n) + "ColorClick",
                  .caption = "Vista colour " + std::to_string(n),
                  .window = "TMathForm",
                  .run = [n](Session& s) { chooseVistaColour(s, n); }});
  }
}

}  // namespace vorlane
