#pragma once

namespace vorlane {

struct Session;

// Diffusion-limited aggregation: particles walk at random until they have touched the growth
// `stickiness` times in all (0 and 1: at the first contact), then stick with the colour of
// the neighbour they touched last. Each runs in batches of 100 particles until the picture is
// clicked or the growth nears the picture's edge, and returns the particles stuck.
// Neighbours outside the picture are empty; a particle outside the picture draws nothing.

// Growth up from a bottom row of random colours; particles fall from a launch line that
// rises with the growth. `centreBiased`: the "Bottom Center" variant, whose particles often
// start, and always come back, near the middle.
long long AggregateFromBottom(Session& s, int stickiness, bool centreBiased);

// Growth around a 5 x 5 seed at the picture's centre; particles start on the sides of a box
// that widens with the growth and walk at most 2000 steps within 4 pixels of it.
long long AggregateAroundCentroid(Session& s, int stickiness);

}  // namespace vorlane
