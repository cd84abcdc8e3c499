#pragma once

namespace vorlane {

class Registry;

// The Turtles page of the Math Graphics window: its edits and Iterations group, the rule
// up-down, and the Display, Load, Save and Clear buttons.
void registerTurtlesPage(Registry& registry);

}  // namespace vorlane
