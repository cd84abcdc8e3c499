/*
 * Draws a vista list as symbols. walkVistaList turns the lines into blocks and calls drawSymbol
 * for each. Texture boxes, gradient boxes and annotations are drawn in full; every other kind is
 * drawn with its symbol style in V1Color. The 256-colour set is saved first because gradient boxes
 * overwrite it, and it is restored unless an annotation's font failed.
 */
#include "vista/VistaGear.h"

#include "colours/ColourSets.h"
#include "core/Session.h"
#include "core/Zoom.h"
#include "shapes/ShapeSteps.h"
#include "vista/VistaDrawing.h"
#include "vista/VistaState.h"

namespace vorlane {

namespace {

bool drawSymbol(Session& s, const VistaBlock& block) {
  switch (block.type->kind) {
    case VistaKind::TextureBox:
      drawTextureBox(s, block);
      return true;
    case VistaKind::GradientBox:
      drawGradientBox(s, block);
      return true;
    case VistaKind::Annotation:
      return drawAnnotation(s, block);
    default:
      drawWithTool(s, block.type->symbol, s.state.V1Color);
      return true;
  }
}

}  // namespace

void gearVistaList(Session& s, const std::vector<std::string>& lines) {
  UnZoom(s);
  const int colourSet = s.state.ColorSet256;
  ShapeSteps steps(s);
  bool fontFailed = false;
  walkVistaList(s, lines, "Gear Symbolizer", steps, [&](const VistaBlock& block) {
    // A false callback result ends the walk, and here only a failed annotation font gives false.
    fontFailed = !drawSymbol(s, block);
    return !fontFailed;
  });
  if (fontFailed) return;
  s.state.ColorSet256 = colourSet;
  FalseSets(s);
}

void DIYGearClick(Session& s) {
  const VistaState& v = vistaState(s);
  if (v.VistaFileName.empty() || v.VistaSetUp == 0) {
    s.host.message("A VL file must be loaded\r\nprior to running Gear Symbolizer", diy::kConfusion);
    return;
  }
  const std::vector<std::string> lines = s.controls.lines(diy::kList);
  gearVistaList(s, lines);
}

}  // namespace vorlane
