#pragma once

namespace vorlane {

class Registry;
struct Session;

// The Bumps page of the Math Graphics window: "Bumps and Grinds" with its edits, Display,
// the cube's rotator and Set up Canvas.
void registerBumpsPage(Registry& registry);

// Display: draws the chosen item of "Bumps and Grinds".
void FOKClick(Session& s);
// The cube's next axis of rotation: x, y, z, then x again.
void FRotateClick(Session& s);
// Set up Canvas: the edits back to their start values, X, Y, Zx and Zy read back.
void FClearClick(Session& s);

}  // namespace vorlane
