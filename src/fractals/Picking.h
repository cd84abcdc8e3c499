#pragma once

namespace vorlane {

struct Session;

// Box zoom on the release that ends the drag: the box becomes the next complex-plane window.
void FractalBoxRelease(Session& s, int x, int y);
// Point pick on a release: the point becomes the constant P, Q of the point generators.
void FractalPointRelease(Session& s, int x, int y);

}  // namespace vorlane
