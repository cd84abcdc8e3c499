#pragma once

namespace vorlane {

class Canvas;
struct ElevationModel;

// Contour lines over the bands of the tints: each interior point is white, or its band's line
// colour where the band's upper level meets the point or lies between it and one of its eight
// neighbours; ElevationMax is white, heights outside the bands are not drawn.
void drawElevationContours(Canvas& canvas, const ElevationModel& m);

}  // namespace vorlane
