#include "mainwindow/PictureMouse.h"

#include <cstdio>
#include <string>

#include "core/MainMenuNames.h"
#include "core/NumberText.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "core/Zoom.h"
#include "fractals/Picking.h"
#include "mainwindow/DrawToolShape.h"

namespace vorlane {

namespace {

void startDrag(Session& s, int x, int y) {
  ProgramState& st = s.state;
  st.MouseDragging = 1;
  s.ImageSurface.canvas().moveTo(x, y);
  st.DragOrigin = st.DragPoint = {x, y};
  char text[64];
  std::snprintf(text, sizeof text, "Origin: (%d, %d)", x, y);
  s.host.setHintPanel(text);
}

bool drawModeOn(const Session& s) {
  return s.controls.checked(menu::Draw);
}

void showPickCoordinates(Session& s, int x, int y) {
  ProgramState& st = s.state;
  const int w = s.ImageSurface.width();
  const int h = s.ImageSurface.height();
  if (st.FractalBoxPick || st.FractalPointPick) {
    st.CenteredCoords = 0;
    const long double fx = pixelToFx(st, x, w);
    const long double fy = pixelToFy(st, y, h);
    const char* first = st.FractalBoxPick ? "FX: " : "P: ";
    const char* second = st.FractalBoxPick ? ", FY: " : ", Q: ";
    s.host.setHiddenFX(first + formatCoordinate(fx) + second + formatCoordinate(fy));
  } else if (st.CenteredCoords) {
    s.host.setHiddenFX("X: " + intToText(x - w / 2) + ", Y: " + intToText(h / 2 - y));
  } else if (st.LightningPick) {
    s.host.setHiddenFX("Lightning X: " + intToText(x - w / 2) + ", Y: " + intToText(h / 2 - y));
  }
}

}  // namespace

void ImageMouseDown(Session& s, int x, int y) {
  ProgramState& st = s.state;
  if (st.AreaEditMode > 0 || st.ZoomMouseArmed) {
    st.ShapeTool = shape_tool::Rectangle;
    startDrag(s, x, y);
  } else if (drawModeOn(s)) {
    startDrag(s, x, y);
  } else if (st.FractalBoxPick) {
    st.ShapeTool = shape_tool::Rectangle;
    startDrag(s, x, y);
  } else if (st.AreaPick && !st.MouseDragging) {
    startDrag(s, x, y);
    st.PolygonPoints[0] = {x, y};
  }
}

void ImageMouseMove(Session& s, int x, int y) {
  ProgramState& st = s.state;
  if (st.MouseDragging) {
    DrawToolShape(s, st.DragOrigin, st.DragPoint, PenMode::NotXor);
    st.DragPoint = {x, y};
    DrawToolShape(s, st.DragOrigin, st.DragPoint, PenMode::NotXor);
  }
  s.host.setMousePanel("   X: " + intToText(x) + ", Y: " + intToText(y));
  showPickCoordinates(s, x, y);
}

void ImageMouseUp(Session& s, int x, int y) {
  ProgramState& st = s.state;
  if (drawModeOn(s)) {
    DrawToolShape(s, st.DragOrigin, {x, y}, PenMode::Copy);
    st.MouseDragging = 0;
  }
  if (st.FractalBoxPick) FractalBoxRelease(s, x, y);
  if (st.FractalPointPick) FractalPointRelease(s, x, y);
  if (st.LightningPick) {
    st.PolygonPoints[4] = {x, y};
    st.LightningPick = 0;
  }
  if (st.ZoomMouseArmed) {
    st.ShapeTool = shape_tool::Line;
    st.MouseDragging = 0;
    st.DragPoint = {x, y};
    ZoomMouseDo(s);
  }
  if (st.JobActive) st.StopRequested = 1;
}

}  // namespace vorlane
