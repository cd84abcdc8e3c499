/*
 * Shared drawing steps for the vista runner and the gear; each works from the first one or two
 * points in PolygonPoints and the colours already in the program-wide state. drawWithTool and
 * drawGradientBox set the canvas pen and brush before drawing, replacing what the canvas held.
 */
#include "vista/VistaDrawing.h"

#include <filesystem>

#include "colours/ColourSets.h"
#include "core/ErrorReport.h"
#include "core/Session.h"
#include "drawing/AreaFills.h"
#include "drawing/DrawToolShape.h"
#include "drawing/VistaFontFile.h"

namespace vorlane {

void drawWithTool(Session& s, const ToolStyle& style, Colour colour) {
  Canvas& c = s.ImageSurface.canvas();
  c.pen.colour = colour;
  c.pen.style = PenStyle::Solid;
  c.brush.colour = colour;
  c.brush.style = style.brush;
  s.state.ShapeTool = style.tool;
  const auto& p = s.state.PolygonPoints;
  // The tool shape is drawn between the first two polygon points only; any further points are not
  // used here.
  DrawToolShape(s, p[0], p[1], PenMode::Copy);
}

void drawTextureBox(Session& s, const VistaBlock& block) {
  const auto& p = s.state.PolygonPoints;
  TextureFill(s, p[0], p[1], block.density);
}

void drawGradientBox(Session& s, const VistaBlock& block) {
  s.state.ColorSet256 = block.cc;
  // FalseSets runs first, so the pen and brush read V1Color and V4Color only after the block's
  // colour set is applied.
  FalseSets(s);
  Canvas& c = s.ImageSurface.canvas();
  c.pen.colour = s.state.V1Color;
  c.pen.mode = PenMode::Copy;
  c.brush.colour = s.state.V4Color;
  const auto& p = s.state.PolygonPoints;
  GradientFill(s, p[0], p[1]);
}

bool drawAnnotation(Session& s, const VistaBlock& block) {
  const VistaFontRead read = readVistaFontFile(std::filesystem::path(block.file));
  if (!read.ok) {
    generalErrorReport(s.host, read.error);
    return false;
  }
  s.state.AnnotationFont = read.font;
  s.state.AnnotationText = block.text;
  const Point at = s.state.PolygonPoints[0];
  s.ImageSurface.canvas().textOut(at.x, at.y, block.text);
  s.host.pictureChanged();
  return true;
}

}  // namespace vorlane
