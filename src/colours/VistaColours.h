#pragma once

namespace vorlane {

class Registry;
struct Session;

// A running number that SetAllVColors advances: the window repaints the sixteen vista
// colour panels of the DIY, Tree & D Fern, Sky 2D and Numb 3D pages from V1Color..V4Color
// whenever it changes.
inline constexpr const char* kVistaColoursChanged = "VColorsChanged";

// Tells the window that V1Color..V4Color are to be shown again on every colour panel.
void SetAllVColors(Session& s);

// A click on a colour panel of number n (1..4): the colour dialog, preset to the picture's
// brush colour; on OK the brush and vista colour n take the chosen colour and every panel
// shows it. Cancel changes nothing.
void chooseVistaColour(Session& s, int n);

// The panels' click handlers V1ColorClick..V4ColorClick and the running number.
void registerVistaColours(Registry& registry);

}  // namespace vorlane
