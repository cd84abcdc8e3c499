#pragma once

namespace vorlane {

class Registry;

// The DI&Y page: the vista list and its files, the palette and edits, the runner, the gear
// symbolizer and the placement tools.
void registerVistaComposer(Registry& registry);

}  // namespace vorlane
