/*
 * Paints the Puerto Rico vista: a title, four fractal terrain patches, a sea band at fixed pixels,
 * then four more patches. Progress texts between the groups also let events run. Shapes drawn
 * later cover earlier ones, so the last four patches lie over the sea.
 */
#include "core/Session.h"
#include "scenes/CannedVistas.h"
#include "scenes/SceneColours.h"
#include "scenes/SceneDrawing.h"

namespace vorlane {

using namespace scene_colours;

namespace {

constexpr Colour kSea = 0xFF7B00;

// Fills pixel rows 350 to 479 over columns 0 to 639 as two rectangles, each split into two
// triangles along its diagonal.
void drawSea(SceneDrawing& d) {
  d.penAndBrush(kSea);
  d.polygon({{0, 350}, {0, 449}, {639, 449}});
  d.polygon({{639, 350}, {639, 449}, {0, 350}});
  d.polygon({{0, 449}, {0, 479}, {639, 479}});
  d.polygon({{639, 449}, {639, 479}, {0, 449}});
}

}  // namespace

void PuertoRicoPeak(Session& s) {
  s.state.ImageFileName = "PuertoRico.BMP";
  SceneDrawing d(s);
  d.text(35, 10, "Puerto Rico", d.canvas().font.colour);
  d.progress("Puerto Rico.1");
  d.terrain({20, 50}, {160, 160}, {500, -50}, Grey, Teal, 180, 6);
  d.terrain({-780, -200}, {10, 130}, {480, -150}, Silver, Olive, 160, 6);
  d.terrain({-480, -20}, {-240, 60}, {0, -60}, Green, Teal, 180, 5);
  d.terrain({-100, -260}, {240, 40}, {500, -180}, Grey, Green, 180, 5);
  drawSea(d);
  d.progress("Puerto Rico.2");
  d.terrain({-770, -300}, {-250, -110}, {600, -300}, Green, Teal, -100, 5);
  d.terrain({-550, -280}, {-60, -140}, {400, -300}, Teal, Grey, -100, 5);
  d.progress("Puerto Rico.3");
  d.terrain({-220, -280}, {80, -130}, {340, -300}, Grey, Teal, -100, 4);
  d.terrain({-200, -280}, {230, -120}, {580, -300}, Aqua, Grey, -100, 4);
  d.progress("FX");
}

}  // namespace vorlane
