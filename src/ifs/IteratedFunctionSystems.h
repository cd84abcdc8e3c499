#pragma once

namespace vorlane {

class Registry;

// The function systems' pages of the Math Graphics window: "&Tree &D Fern", "&Sky 2D" and
// "&Numb 3D". (The Iterated Fun page's items draw through the generators directly.)
void registerIteratedFunctionSystems(Registry& registry);

}  // namespace vorlane
