#pragma once

namespace vorlane {

struct Session;

// Item 3 of the Random page: three traces of normal draws, each from the top-left corner:
// one point per column about 100 pixels above the middle, one every 2 columns about the
// middle, one every 4 columns about 50 pixels below it. Reads no edit.
void GaussianNoiseTraces(Session& s);

}  // namespace vorlane
