#include "fractals/FractalCommands.h"

#include "core/Registry.h"

namespace vorlane {

void registerFractalCommands(Registry&) {}

}  // namespace vorlane
