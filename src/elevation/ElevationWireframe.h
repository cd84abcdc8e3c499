#pragma once

#include <cstdint>

#include "core/ProgramState.h"

namespace vorlane {

class Canvas;
struct ElevationModel;

// The rows a wireframe draws for a model type and their depth step: the rows a mountain of
// that type has (types 2 and 99 as the stalled mountain, unknown types as the quick one).
struct WireframeRows {
  int last = 47;
  long double step = 5.0L;
};
WireframeRows wireframeRowsFor(std::int32_t modelType);

// The mountain profile drawn again from the grid: rows 0..rows.last of `columns` columns,
// each lifted by half its depth and drawn only where it rises above every row before it.
// Rows or columns the model does not have are not drawn.
void drawElevationWireframe(Canvas& canvas, const ElevationModel& m, const Colours16& colours16,
                            WireframeRows rows, int columns, int imageHeight);

}  // namespace vorlane
