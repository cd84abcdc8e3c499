/*
 * Runs the vista list onto the picture. walkVistaList hands each block to drawBlock, which chooses
 * a drawing by kind. Shapes, boxes and annotations go through the shared drawing steps, terrain
 * and shadows through the shape generators, and file objects through drawFileObject. Corners come
 * from PolygonPoints and colours from program-wide state, and a stop reported by ShapeSteps ends
 * the walk.
 */
#include "vista/VistaRunner.h"

#include "colours/ColourSets.h"
#include "core/Session.h"
#include "core/Zoom.h"
#include "shapes/FractalTerrain.h"
#include "shapes/Shadows.h"
#include "shapes/ShapeSteps.h"
#include "vista/VistaDrawing.h"
#include "vista/VistaReplays.h"
#include "vista/VistaState.h"

namespace vorlane {

namespace {

using K = VistaKind;

// Converts a picture pixel into world coordinates, which the terrain generators take.
WorldPoint world(Session& s, Point p) {
  return pixelToWorld(p, s.ImageSurface.width(), s.ImageSurface.height());
}

void drawCircleShadow(Session& s, ShapeSteps& steps) {
  const Point a = s.state.PolygonPoints[0];
  const Point b = s.state.PolygonPoints[1];
  // Uses 64-bit arithmetic so differences between large coordinates cannot overflow; only the half
  // width is passed as the radius. Example: corners (100,50) and (300,250) on an 800 by 600
  // picture give half sizes of 100 and 100 and a centre of (-300, 150), with y counted upward from
  // the middle.
  const std::int64_t halfWidth = (std::int64_t{b.x} - a.x) / 2;
  const std::int64_t halfHeight = (std::int64_t{b.y} - a.y) / 2;
  const WorldPoint centre{std::int64_t{a.x} + halfWidth - s.ImageSurface.width() / 2,
                          s.ImageSurface.height() / 2 - (std::int64_t{a.y} + halfHeight)};
  ShadowEllipse(s, steps, centre, halfWidth, 1.0L, s.state.V1Color);
}

void drawFileObject(Session& s, const VistaBlock& block) {
  // In these cases only the kind's placeholder symbol is drawn.
  const VistaType& type = *block.type;
  if (block.file.empty() || (type.kind == K::BitmapFile && block.file == "NONE.BMP") ||
      type.kind == K::CollageFile || type.kind == K::TorsoFile) {
    drawWithTool(s, type.symbol, s.state.V1Color);
    return;
  }
  if (type.kind == K::BitmapFile) {
    const auto& preview = vistaState(s).previewBitmap;
    // A bitmap object draws the loaded preview, not the file named in its block, stretched to the
    // first two points; with no preview loaded it draws nothing.
    if (!preview) return;
    const auto& p = s.state.PolygonPoints;
    s.ImageSurface.canvas().stretchDraw(Rect{p[0].x, p[0].y, p[1].x, p[1].y}, *preview);
    s.host.pictureChanged();
    return;
  }
  replayVistaFile(s, block);
}

// Draws one block; false when the run must end here.
bool drawBlock(Session& s, ShapeSteps& steps, const VistaBlock& block) {
  const auto& p = s.state.PolygonPoints;
  const TerrainStyle terrain{block.e, s.state.V1Color, s.state.V2Color};
  switch (block.type->kind) {
    case K::Ellipse:
    case K::Rectangle:
    case K::RoundRect:
    case K::Line:
    case K::Triangle:
      drawWithTool(s, block.type->symbol, s.state.V1Color);
      break;
    case K::FractalTriangle:
      FractalTriangle(s, steps, world(s, p[0]), world(s, p[1]), world(s, p[2]), block.z, terrain);
      break;
    case K::FractalQuad:
      FractalQuad(s, steps, world(s, p[0]), world(s, p[1]), world(s, p[2]), world(s, p[3]), block.z,
                  terrain);
      break;
    case K::CircleShadow:
      drawCircleShadow(s, steps);
      break;
    case K::TriangleShadow:
      ShadowTriangle(s, steps, p[0], p[1], p[2], s.state.V1Color);
      break;
    case K::TextureBox:
      drawTextureBox(s, block);
      break;
    case K::GradientBox:
      drawGradientBox(s, block);
      break;
    case K::Annotation:
      return drawAnnotation(s, block);
    default:
      drawFileObject(s, block);
      break;
  }
  // A click that stopped the steps ends the run here; annotations return their font result
  // instead.
  return !steps.stopped();
}

}  // namespace

void runVistaList(Session& s, const std::vector<std::string>& lines) {
  UnZoom(s);
  // Reseeded from the host clock, so each run starts from a new seed.
  s.random.reseed(s.host.clock());
  const int colourSet = s.state.ColorSet256;
  ShapeSteps steps(s);
  bool fontFailed = false;
  walkVistaList(s, lines, "Vista", steps, [&](const VistaBlock& block) {
    if (drawBlock(s, steps, block)) return true;
    // A false result while the steps are not stopped can only come from an annotation's font, and
    // only then is the colour set left unrestored.
    fontFailed = !steps.stopped();
    return false;
  });
  if (fontFailed) return;
  s.state.ColorSet256 = colourSet;
  FalseSets(s);
}

void DIYRunClick(Session& s) {
  if (vistaState(s).VistaSetUp == 0) {
    s.host.message("Vista must be set up\r\nprior to running Vista Symbolizer", diy::kConfusion);
    return;
  }
  // A copy: the list may be edited while the run lets events through.
  const std::vector<std::string> lines = s.controls.lines(diy::kList);
  runVistaList(s, lines);
}

}  // namespace vorlane
