#include "colours/ColourCommands.h"

#include "core/Registry.h"

namespace vorlane {

void registerColourCommands(Registry&) {}

}  // namespace vorlane
