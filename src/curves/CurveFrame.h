#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "curves/CurveRun.h"

namespace vorlane {

// The frame around the drawing of one curve: level limits, the automatic series, clearing,
// colour, caption and the waits for a click on the picture.
struct CurveFrame {
  std::string_view caption;  // followed by the level drawn
  std::vector<int> automaticLevels{1, 2, 3, 4};
  // A fixed level L (1..8) is drawn as L times the factor, held within [lowest, highest].
  int factor = 1;
  int lowest = 1;
  int highest = 8;
  Point captionAt{10, 10};
  bool captionFirst = false;    // the caption is written before the curve
  bool bringForward = true;     // the main window comes to the front
  bool waitInSeries = true;     // each level of the automatic series waits for a click
  bool waitAfterFixed = false;  // a fixed level waits for a click too
  // The 16-colour entry of the pen and font for a level drawn; null: entry = level. A
  // negative entry leaves the colours to the drawing.
  int (*colourEntry)(int level, bool automatic) = nullptr;
};

using CurveDrawing = std::function<void(CurveRun&, int level)>;

// Draws the curve at `level` (0: the automatic series, each level replacing the last).
// Returns false when a click on the picture stopped it.
bool runCurve(Session& s, const CurveFrame& frame, int level, const CurveDrawing& draw);

// The level a fixed choice stands for.
int fixedLevel(const CurveFrame& frame, int level);

// The picture cleared to the background colour, solid.
void clearCurvePicture(Session& s);
// The caption followed by the level as a decimal integer, at `at`.
void writeCurveCaption(Session& s, Point at, std::string_view caption, int level);

}  // namespace vorlane
