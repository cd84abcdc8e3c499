#pragma once

namespace vorlane {

class Registry;

// The Curves page of the Math Graphics window: its six groups of curves, the Iterations
// group, the Display button and the mutual clearing of the six groups.
void registerCurvesPage(Registry& registry);

}  // namespace vorlane
