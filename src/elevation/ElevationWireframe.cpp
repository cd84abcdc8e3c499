/*
 * Redraws a mountain profile from the elevation grid. wireframeRowsFor turns a model type into a
 * last row and a depth step. drawElevationWireframe clips the columns and rows to what the grid
 * and metadata both hold, then feeds row j to MountainProfile at depth j * step, column by column.
 */
#include "elevation/ElevationWireframe.h"

#include <algorithm>

#include "core/Canvas.h"
#include "elevation/ElevationModel.h"
#include "elevation/MountainProfile.h"

namespace vorlane {

WireframeRows wireframeRowsFor(std::int32_t modelType) {
  switch (modelType) {
    case 1:
      // 120 rows, 2.5 apart, so the depths run 0..297.5. Types 2 and 99 give 480 rows at 1.0, and
      // any other type gives 48 rows at 5.0 (0..235).
      return {119, 2.5L};
    case 2:
    case 99:
      return {479, 1.0L};
    default:
      return {47, 5.0L};
  }
}

void drawElevationWireframe(Canvas& canvas, const ElevationModel& m, const Colours16& colours16,
                            WireframeRows rows, int columns, int imageHeight) {
  columns = std::clamp(columns, 0, m.drawableColumns());
  // When there are no drawable rows this is -1 and the loop draws nothing.
  const int lastRow = std::min(rows.last, m.drawableRows() - 1);
  MountainProfile profile(canvas, colours16, columns, imageHeight);
  for (int j = 0; j <= lastRow; ++j) {
    profile.startRow(j * rows.step);
    for (int i = 0; i < columns; ++i) profile.point(i, m.at(i, j));
  }
}

}  // namespace vorlane
