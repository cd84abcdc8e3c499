/*
 * Frames every curve drawing: runCurve makes one CurveRun for the whole call and draws either the
 * single fixed level or each level of the automatic series through drawLevel. drawLevel clears the
 * picture, picks the colour entry and writes the caption before or after the curve. A CurveStopped
 * thrown by the drawing or by a wait between levels ends the run with false.
 */
#include "curves/CurveFrame.h"

#include <algorithm>
#include <string>

#include "core/Canvas.h"
#include "core/NumberText.h"
#include "core/Raster.h"
#include "core/RenderFrame.h"

namespace vorlane {

namespace {

// One picture of the run: cleared, coloured, drawn and captioned.
void drawLevel(CurveRun& run, const CurveFrame& frame, int level, bool automatic,
               const CurveDrawing& draw) {
  Session& s = run.session();
  run.beginDrawing();
  clearCurvePicture(s);
  // With Cesaro's colour function, automatic level 4 gives entry 3 + 4 / 2 = 5; a negative entry
  // keeps the current pen, and entries above 15 clamp to 15.
  const int entry = frame.colourEntry != nullptr ? frame.colourEntry(level, automatic) : level;
  if (entry >= 0) run.setColour(s.state.Colors16.entry(std::clamp(entry, 0, 15)));
  if (frame.bringForward) s.host.bringMainWindowForward();
  if (frame.captionFirst) writeCurveCaption(s, frame.captionAt, frame.caption, level);
  try {
    draw(run, level);
  } catch (const CurveStopped&) {
    // What was drawn stays, with its caption.
    run.settle();
    if (!frame.captionFirst) writeCurveCaption(s, frame.captionAt, frame.caption, level);
    throw;
  }
  run.settle();
  if (!frame.captionFirst) writeCurveCaption(s, frame.captionAt, frame.caption, level);
  s.host.pictureChanged();
}

}  // namespace

int fixedLevel(const CurveFrame& frame, int level) {
  // Level 3 with factor 2 within [1, 16] gives 6; level 9 is first held to 8, giving 16.
  return std::clamp(std::clamp(level, 0, 8) * frame.factor, frame.lowest, frame.highest);
}

bool runCurve(Session& s, const CurveFrame& frame, int level, const CurveDrawing& draw) {
  CurveRun run(s);
  try {
    // Only levels of 1 or more are fixed choices; 0 and negative levels run the automatic series.
    if (std::clamp(level, 0, 8) != 0) {
      drawLevel(run, frame, fixedLevel(frame, level), false, draw);
      if (frame.waitAfterFixed) WaitForPictureClick(s);
      return true;
    }
    for (int automatic : frame.automaticLevels) {
      drawLevel(run, frame, automatic, true, draw);
      if (frame.waitInSeries) WaitForPictureClick(s);
    }
    return true;
  } catch (const CurveStopped&) {
    return false;
  }
}

void clearCurvePicture(Session& s) {
  Canvas& canvas = s.ImageSurface.canvas();
  canvas.brush.colour = s.state.BackgroundColor;
  canvas.brush.style = BrushStyle::Solid;
  canvas.fillRect({0, 0, s.ImageSurface.width(), s.ImageSurface.height()});
}

void writeCurveCaption(Session& s, Point at, std::string_view caption, int level) {
  s.ImageSurface.canvas().textOut(at.x, at.y, std::string(caption) + intToText(level));
}

}  // namespace vorlane
