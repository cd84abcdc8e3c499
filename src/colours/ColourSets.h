#pragma once

#include <cstddef>

namespace vorlane {

struct Session;

// The 16-colour set: removes the check of every 16-colour item, then ApplyColorSet16.
void False16(Session& s);
// Fills Colors16 by ColorSet16 (1 Win 16 .. 5 Loaded 16, read from Color16FileName) and
// checks its item; any other number does nothing.
void ApplyColorSet16(Session& s);

// The 256-colour set: removes the check of every 256-colour item, then ApplyColorSet256.
void FalseSets(Session& s);
// Fills Colors256 by ColorSet256 (1..7 ramps, 8 the picker grid, 9 and 10 a palette file read
// into the picker grid first) and checks its item; any other number does nothing.
void ApplyColorSet256(Session& s);

// Checks every Background Color item whose colour is BackgroundColor, and only those.
void FalseColors(Session& s);

// The menu items. Choosing an item that is already checked does nothing.
void chooseColourSet16(Session& s, int number);
void chooseColourSet256(Session& s, int number);
void chooseBackground(Session& s, std::size_t item);  // index into kBackgroundItems

// Colors256 := the components of PickedColors256.
void copyPickedColoursToSet256(Session& s);

}  // namespace vorlane
