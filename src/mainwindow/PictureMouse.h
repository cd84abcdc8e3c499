#pragma once

namespace vorlane {

struct Session;

// Mouse events on the picture (pixel coordinates of the picture as shown).
void ImageMouseDown(Session& s, int x, int y);
void ImageMouseMove(Session& s, int x, int y);
void ImageMouseUp(Session& s, int x, int y);

}  // namespace vorlane
