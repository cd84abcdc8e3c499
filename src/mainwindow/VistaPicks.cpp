#include "mainwindow/VistaPicks.h"

#include "core/Session.h"

namespace vorlane {

// The vista composer places its vertices and areas here; until it does, a pick ends with the
// release.
void AreaPickRelease(Session& s, int /*x*/, int /*y*/) {
  s.state.AreaPick = 0;
  s.state.MouseDragging = 0;
}

}  // namespace vorlane
