#pragma once

namespace vorlane {

class Registry;

// The Blanket page's media player commands.
void registerBlanketCommands(Registry& registry);

}  // namespace vorlane
