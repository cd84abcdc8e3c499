#pragma once

namespace vorlane {

class Registry;

// The Population page of the Math Graphics window: the nine equations, the r and d edits and
// the Display button.
void registerPopulationPage(Registry& registry);

}  // namespace vorlane
