#pragma once

namespace vorlane {

class Registry;

// The Math Graphics window's frame: its fourteen pages, their help and mouse-coordinate
// buttons, the Iterated Fun page and the idle Collage and Torso pages. The generators' own
// pages register their controls and buttons themselves.
void registerMathWindow(Registry& registry);

// The Collage and Torso pages: their controls and their buttons, which do nothing.
void registerCollageTorsoPages(Registry& registry);

}  // namespace vorlane
