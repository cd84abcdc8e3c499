#pragma once

namespace vorlane {

class Registry;

// Colour set, background and picker commands with their controls.
void registerColourCommands(Registry& registry);

}  // namespace vorlane
