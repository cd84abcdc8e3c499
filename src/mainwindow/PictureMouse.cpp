/*
 * Turns mouse presses, moves and releases on the picture into the current tool's action. A press
 * starts a rubber-band drag when an area command, an armed zoom, Draw mode, a fractal box pick or
 * an area pick is active, and checks them in that order. Moves update the band, the polygon's
 * trailing vertices and the coordinate panels. A release runs each active mode's finishing step in
 * turn, not just one of them. It ends by asking any running job to stop and leaving the rubber
 * band.
 */
#include "mainwindow/PictureMouse.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "core/MainMenuNames.h"
#include "core/NumberText.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "core/Zoom.h"
#include "drawing/Annotation.h"
#include "drawing/DrawToolShape.h"
#include "drawing/RubberBand.h"
#include "fractals/Picking.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/VistaPicks.h"

namespace vorlane {

namespace {

// The control is checked only if it exists, so a missing menu item counts as unchecked.
bool menuChecked(const Session& s, const char* item) {
  return s.controls.has(item) && s.controls.checked(item);
}

// A band still shown (Draw mode shows one before the first press) goes before the drag starts.
void startDrag(Session& s, int x, int y, std::optional<std::uint8_t> tool = std::nullopt) {
  ProgramState& st = s.state;
  eraseRubberBand(s);
  if (tool) st.ShapeTool = *tool;
  st.MouseDragging = 1;
  s.ImageSurface.canvas().moveTo(x, y);
  // Origin and current point start equal, so the band has zero size until the first move.
  st.DragOrigin = st.DragPoint = {x, y};
  char text[64];
  std::snprintf(text, sizeof text, "Origin: (%d, %d)", x, y);
  s.host.setHintPanel(text);
}

bool isTriangle(std::uint8_t tool) {
  // Three consecutive tool values, Triangle - 1 to Triangle + 1, all count as triangles.
  return tool >= shape_tool::Triangle - 1 && tool <= shape_tool::Triangle + 1;
}

// While a triangle or quadrilateral is picked, the moving point is its next vertex.
void followPolygonPick(Session& s) {
  ProgramState& st = s.state;
  if (!st.AreaPick || !(isTriangle(st.ShapeTool) || st.ShapeTool == shape_tool::Quadrilateral))
    return;
  // After one click the last two vertices both follow the mouse; after two clicks only the fourth
  // does.
  if (st.PolygonClicks == 1) st.PolygonPoints[2] = st.PolygonPoints[3] = st.DragPoint;
  if (st.PolygonClicks == 2) st.PolygonPoints[3] = st.DragPoint;
}

void showPickCoordinates(Session& s, int x, int y) {
  ProgramState& st = s.state;
  const int w = s.ImageSurface.width();
  const int h = s.ImageSurface.height();
  // A fractal pick shows complex-plane coordinates: FX/FY for a box pick, P/Q for a point pick.
  if (st.FractalBoxPick || st.FractalPointPick) {
    // A fractal pick clears centred mode, so centred coordinates stay off after the pick ends.
    st.CenteredCoords = 0;
    const long double fx = pixelToFx(st, x, w);
    const long double fy = pixelToFy(st, y, h);
    const char* first = st.FractalBoxPick ? "FX: " : "P: ";
    const char* second = st.FractalBoxPick ? ", FY: " : ", Q: ";
    s.host.setHiddenFX(first + formatCoordinate(fx) + second + formatCoordinate(fy));
  } else if (st.CenteredCoords) {
    // Origin at the picture centre with y upward: on 640 x 480, pixel (320, 0) shows X: 0, Y: 240.
    s.host.setHiddenFX("X: " + intToText(x - w / 2) + ", Y: " + intToText(h / 2 - y));
  } else if (st.LightningPick) {
    s.host.setHiddenFX("Lightning X: " + intToText(x - w / 2) + ", Y: " + intToText(h / 2 - y));
  }
}

// The area commands and the zoom box end their drag the same way.
void endBoxDrag(Session& s, int x, int y) {
  ProgramState& st = s.state;
  // The tool falls back to Line after the rectangle used for the box.
  st.ShapeTool = shape_tool::Line;
  st.MouseDragging = 0;
  st.DragPoint = {x, y};
}

}  // namespace

void ImageMouseDown(Session& s, int x, int y) {
  ProgramState& st = s.state;
  // An area command or an armed zoom box wins over Draw mode and the pick modes, and always drags
  // a rectangle.
  if (st.AreaEditMode > 0 || st.ZoomMouseArmed) {
    startDrag(s, x, y, shape_tool::Rectangle);
  } else if (menuChecked(s, menu::Draw)) {
    startDrag(s, x, y);
  } else if (st.FractalBoxPick) {
    startDrag(s, x, y, shape_tool::Rectangle);
  } else if (st.AreaPick && !st.MouseDragging) {
    startDrag(s, x, y);
    st.PolygonPoints[0] = {x, y};
  }
}

void ImageMouseMove(Session& s, int x, int y) {
  if (s.state.MouseDragging) {
    moveRubberBand(s, {x, y});
    followPolygonPick(s);
  }
  s.host.setMousePanel("   X: " + intToText(x) + ", Y: " + intToText(y));
  showPickCoordinates(s, x, y);
}

void ImageMouseUp(Session& s, int x, int y) {
  ProgramState& st = s.state;
  if (menuChecked(s, menu::Draw)) {
    // The final shape replaces the band, wherever the last move left it.
    eraseRubberBand(s);
    // The shape is drawn from DragOrigin to the release point in copy mode, so it stays on the
    // picture.
    DrawToolShape(s, st.DragOrigin, {x, y}, PenMode::Copy);
    st.MouseDragging = 0;
  }
  // The checks below are not exclusive; every active mode handles the same release in this order.
  if (st.FractalBoxPick) FractalBoxRelease(s, x, y);
  if (st.FractalPointPick) FractalPointRelease(s, x, y);
  if (st.AreaPick) AreaPickRelease(s, x, y);
  if (menuChecked(s, menu::Annotate) || st.AnnotationPending) PlaceAnnotation(s, x, y);
  if (st.LightningPick) {
    // The release point becomes the fifth polygon point, and the lightning pick is then disarmed.
    st.PolygonPoints[4] = {x, y};
    st.LightningPick = 0;
  }
  if (st.AreaEditMode > 0) {
    // The area is taken from the picture as it was before the drag.
    eraseRubberBand(s);
    endBoxDrag(s, x, y);
    ApplyAreaEdit(s);
  }
  if (st.ZoomMouseArmed) {
    endBoxDrag(s, x, y);
    ZoomMouseDo(s);
  }
  // Any release while a job runs asks it to stop.
  if (st.JobActive) st.StopRequested = 1;
  leaveRubberBand(s);
}

}  // namespace vorlane
