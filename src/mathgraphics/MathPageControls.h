#pragma once

#include <vector>

#include "core/Controls.h"

namespace vorlane {

class Registry;

// The fourteen pages of the Math Graphics window with their controls.
void registerMathPages(Registry& registry);

// The controls of the pages, with their defaults.
std::vector<ControlSpec> attractorsPageControls();
std::vector<ControlSpec> iteratedFunPageControls();
std::vector<ControlSpec> collagePageControls();
std::vector<ControlSpec> torsoPageControls();

}  // namespace vorlane
