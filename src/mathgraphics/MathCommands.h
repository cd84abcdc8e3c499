#pragma once

namespace vorlane {

class Registry;

// The Math Graphics window's pages, controls and handlers.
void registerMathWindow(Registry& registry);

}  // namespace vorlane
