#pragma once

namespace vorlane {

struct Session;

// The Henon attractor in the sixteen colours, 1000 points per colour, kept off the
// picture's outermost rows and columns.
void HenonStairs(Session& s);

}  // namespace vorlane
