#pragma once

namespace vorlane {

class Registry;

// The 3D window: its six pages, the "D Elevation M" page's controls and commands (load, save
// and draw a model), and the controls and idle buttons of the other five.
void registerXyz3DWindow(Registry& registry);

}  // namespace vorlane
