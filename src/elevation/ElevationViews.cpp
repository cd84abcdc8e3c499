/*
 * Draws the shared elevation model in the view chosen on the page. Tints and contours first copy
 * the page's maximum, minimum, interval and colour option into the model, deriving an interval
 * when the model has none. The wireframe uses the row set of the model's type and clips it to the
 * picture. EleRunClick wraps the drawing between BeginRender and FinishRender.
 */
#include "elevation/ElevationViews.h"

#include <algorithm>

#include "core/Codefx.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "elevation/ElevationContours.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationTints.h"
#include "elevation/ElevationWireframe.h"
#include "elevation/Xyz3DPages.h"

namespace vorlane {

namespace {

std::int32_t readIntEdit(Session& s, const char* edit) {
  const std::string& text = s.controls.text(edit);
  const Converted<std::int32_t> v = textToInt(text);
  // Passes the text and the parse's error position to Codefx; the parsed value is returned
  // whatever Codefx does.
  Codefx(s, text, v.errorPos);
  return v.value;
}

// The interval derived when there is none, then the page's maximum, minimum, interval and
// colour option (a page without a chosen option keeps the model's).
void takeBandsFromPage(Session& s, ElevationModel& m) {
  // The interval is derived from the model's current maximum and minimum, before the page
  // overwrites them. It is written into the interval edit so that the read below picks it up. For
  // example, 700 and 0 give 100.
  if (m.ContourInterval == 0) {
    m.ContourInterval = derivedContourInterval(m.ElevationMax, m.ElevationMin);
    s.controls.setText(dem::kInterval, intToText(m.ContourInterval));
  }
  m.ElevationMax = readIntEdit(s, dem::kMaximum);
  m.ElevationMin = readIntEdit(s, dem::kMinimum);
  m.ContourInterval = readIntEdit(s, dem::kInterval);
  // An index below 0 means no option is chosen, and the model's colouring stays as it is.
  const int chosen = s.controls.index(dem::kColours);
  if (chosen >= 0) m.ElevationColoring = chosen;
}

// The wireframe of a model larger than the picture shows its top-left part.
void drawWireframeView(Session& s, const ElevationModel& m) {
  const int width = s.state.ImageWidth;
  const int height = s.state.ImageHeight;
  WireframeRows rows = wireframeRowsFor(m.ElevationModelType);
  // Warns when the type's rows reach past the picture, or when the model is wider or taller than
  // the picture; drawing goes ahead either way.
  if (rows.last > height - 1 || m.ElevationWidth > width || m.ElevationHeight > height) {
    s.host.message("State of Confusion\r\nFile size larger than Screen\r\nDisplay Top Left portion",
                   kProgramCaption);
  }
  // Rows past the picture's last row are dropped, keeping the top-left part.
  rows.last = std::min(rows.last, height - 1);
  drawElevationWireframe(s.ImageSurface.canvas(), m, s.state.Colors16, rows,
                         std::min<int>(m.ElevationWidth, width), height);
}

}  // namespace

std::int32_t derivedContourInterval(std::int32_t maximum, std::int32_t minimum) {
  // Subtracts in 64 bits: 2000000000 - (-2000000000) would overflow int32, and divided by 7 gives
  // 571428571. The division truncates toward zero.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(maximum) - minimum) / 7);
}

void DrawElevationView(Session& s) {
  ElevationModel& m = elevationModel(s);
  Canvas& canvas = s.ImageSurface.canvas();
  switch (static_cast<ElevationView>(s.controls.index(dem::kView))) {
    case ElevationView::Tints:
      takeBandsFromPage(s, m);
      drawElevationTints(canvas, m, s.state.Colors16, s.state.Colors256);
      break;
    case ElevationView::Contours:
      takeBandsFromPage(s, m);
      drawElevationContours(canvas, m);
      break;
    case ElevationView::Wireframe:
      drawWireframeView(s, m);
      break;
  }
}

void EleRunClick(Session& s) {
  BeginRender(s);
  DrawElevationView(s);
  FinishRender(s);
}

}  // namespace vorlane
