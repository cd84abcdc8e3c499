#pragma once

namespace vorlane {

class Registry;

// The Fractals window's handlers: generators, file buttons, pickers, recorder.
void registerFractalCommands(Registry& registry);

}  // namespace vorlane
