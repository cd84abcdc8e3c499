#pragma once

namespace vorlane {

class Registry;

// The Random page of the Math Graphics window: the eight motions, the r, d and t edits and
// the Display button.
void registerRandomPage(Registry& registry);

}  // namespace vorlane
