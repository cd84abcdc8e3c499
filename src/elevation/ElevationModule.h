#pragma once

namespace vorlane {

class Registry;

// Everything of the elevation subsystem the program offers: the Mtns page of the Math
// Graphics window and the 3D window.
void registerElevation(Registry& registry);

}  // namespace vorlane
