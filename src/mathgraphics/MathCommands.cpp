#include "mathgraphics/MathCommands.h"

#include "core/Registry.h"

namespace vorlane {

void registerMathWindow(Registry&) {}

}  // namespace vorlane
