#pragma once

#include <array>

#include "core/Colour.h"
#include "core/ProgramState.h"

namespace vorlane {

// The fixed 16-colour sets of the Foreground Color Set menu.
const Colours16& win16Table();
const Colours16& rgb16Table();
const Colours16& landforms16Table();

// Entry i (0..255) of the ramp set `set` (ColorSet256 1..7: Blue Meanie .. Smog Fog); r = 255 - i
// runs from full strength at entry 0 to black at entry 255. Black for any other set.
Colour rampColour(int set, int i);
bool isRampSet(int set);
// Value v (0..255) in the hue of ramp set `hue` 1..7: (0, 0, v) for Blue Meanie, (v, v, v) for
// Smog Fog and so on.
Colour hueColour(int hue, int v);

// The 16 x 16 grid the 256-colour picker starts with, row-major.
const std::array<Colour, 256>& defaultPickerTable();

}  // namespace vorlane
