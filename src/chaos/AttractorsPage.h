#pragma once

namespace vorlane {

class Registry;

// The Attractors page of the Math Graphics window: its groups and parameter edits, the
// Display button and the mutual clearing of the four groups.
void registerAttractorsPage(Registry& registry);

}  // namespace vorlane
