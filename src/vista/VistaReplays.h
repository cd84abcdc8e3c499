#pragma once

#include "vista/VistaBlocks.h"

namespace vorlane {

struct Session;

// Replays the parameter file of a file object through its page's reader and generator: the
// page takes the file's values (a missing file changes nothing) and draws with them, without
// its title or render frame. Collage and torso objects, which have no replay, draw nothing.
// The file is only read, never run.
void replayVistaFile(Session& s, const VistaBlock& block);

// Whether the kind has a replay (all file objects but the collage, torso and bitmap ones).
bool hasReplay(VistaKind kind);

}  // namespace vorlane
