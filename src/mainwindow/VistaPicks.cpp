/*
 * Handles the mouse release while an area is picked for the vista composer. A plain area takes one
 * drag. A triangle takes two releases and a quadrilateral three, and PolygonClicks counts the
 * releases so far. Each release except the last draws the edge to the release point, and the next
 * drag starts there. The corners are kept in PolygonPoints, and the first two go to the DIY page's
 * area edits. The last release closes the outline, draws the tool shape and ends the pick.
 */
#include "mainwindow/VistaPicks.h"

#include "core/NumberText.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "drawing/DrawToolShape.h"
#include "vista/VistaState.h"

namespace vorlane {

namespace {

// Stored in PolygonClicks once the outline is closed, so it matches none of the counts 0 to 2 used
// while picking.
constexpr int kPickFinished = 102;

void setAreaEdits(Session& s, Point a, Point b) {
  Controls& c = s.controls;
  // Without the X edit none of the four edits is set, so the pick still works when the DIY page
  // has no edits.
  if (!c.has(diy::kXEdit)) return;
  c.setText(diy::kXEdit, intToText(a.x));
  c.setText(diy::kYEdit, intToText(a.y));
  c.setText(diy::kWxEdit, intToText(b.x));
  c.setText(diy::kHyEdit, intToText(b.y));
}

void line(Session& s, Point a, Point b) {
  Canvas& c = s.ImageSurface.canvas();
  // Copy mode is set first, so the edge is drawn over the picture whatever mode the previous
  // drawing left.
  c.pen.mode = PenMode::Copy;
  c.moveTo(a.x, a.y);
  c.lineTo(b.x, b.y);
  s.host.pictureChanged();
}

// A vertex placed: the line to it drawn, and the next drag starts there.
void nextVertex(Session& s, Point at, int clicks) {
  ProgramState& st = s.state;
  line(s, st.DragOrigin, at);
  s.ImageSurface.canvas().moveTo(at.x, at.y);
  st.DragOrigin = at;
  st.DragPoint = at;
  st.PolygonClicks = clicks;
  st.MouseDragging = 1;
}

void finishPolygon(Session& s, Point at) {
  ProgramState& st = s.state;
  auto& p = st.PolygonPoints;
  // Pending events are handled before the edits and the last edges are drawn.
  s.host.processEvents();
  setAreaEdits(s, p[0], p[1]);
  line(s, st.DragOrigin, at);
  // This closing edge runs from the last corner back to the first one.
  line(s, at, p[0]);
  st.PolygonClicks = kPickFinished;
  DrawToolShape(s, st.DragOrigin, at, PenMode::Copy);
  st.AreaPick = 0;
  st.MouseDragging = 0;
}

// Accepts the three tool numbers from Triangle - 1 to Triangle + 1, so each of those tools picks
// three corners.
bool isTriangle(std::uint8_t tool) {
  return tool >= shape_tool::Triangle - 1 && tool <= shape_tool::Triangle + 1;
}

}  // namespace

void AreaPickRelease(Session& s, int x, int y) {
  ProgramState& st = s.state;
  auto& p = st.PolygonPoints;
  const Point at{x, y};
  // Quadrilateral trace: the first release sets p[0] to the drag origin and p[1] to the release
  // point. The second sets p[2] and p[3] to its point. The third replaces p[3] and closes the
  // shape.
  if (st.ShapeTool == shape_tool::Quadrilateral) {
    if (st.PolygonClicks == 0) {
      p[0] = st.DragOrigin;
      p[1] = at;
      nextVertex(s, at, 1);
      s.host.processEvents();
    } else if (st.PolygonClicks == 1) {
      p[2] = p[3] = at;
      nextVertex(s, at, 2);
    } else {
      p[3] = at;
      finishPolygon(s, at);
    }
    return;
  }
  if (isTriangle(st.ShapeTool)) {
    if (st.PolygonClicks == 0) {
      p[0] = st.DragOrigin;
      // p[2] takes the first release point as well, so it holds a point before the second release
      // replaces it.
      p[1] = p[2] = at;
      nextVertex(s, at, 1);
      s.host.processEvents();
    } else {
      p[2] = at;
      finishPolygon(s, at);
    }
    return;
  }
  // Any other tool is a plain area: one release gives both corners and ends the pick.
  p[0] = st.DragOrigin;
  p[1] = at;
  setAreaEdits(s, st.DragOrigin, at);
  st.AreaPick = 0;
  st.MouseDragging = 0;
  DrawToolShape(s, st.DragOrigin, at, PenMode::Copy);
}

}  // namespace vorlane
