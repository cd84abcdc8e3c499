/*
 * Paints a black sky with 751 random white dots and a grey disc with a shadow, then green hills
 * and a blue plain from row 290 downwards. The town follows: sixteen road lines, a maroon range,
 * four light ellipses, 667 white dots below row 300 and two bands of cross-shaped lamps. Progress
 * is reported after the countryside, in the middle of the town and at the end. A click on the
 * picture stops the lamp loops early.
 */
#include <array>
#include <cstdint>

#include "core/Canvas.h"
#include "core/Session.h"
#include "scenes/CannedVistas.h"
#include "scenes/SceneColours.h"
#include "scenes/SceneDrawing.h"

namespace vorlane {

using namespace scene_colours;

namespace {

constexpr Colour kStreetLight = 0x22EAF4;
constexpr Colour kNearLamp = 0x00FFFF;
constexpr Colour kFarLamp = 0x38EAFF;

struct Road {
  Point from, to;
};

// clang-format off
constexpr std::array<Road, 16> kRoads{{
    {{320, 300}, {320, 479}}, {{360, 300}, {440, 479}}, {{400, 300}, {560, 479}},
    {{440, 300}, {639, 435}}, {{480, 300}, {639, 390}}, {{520, 300}, {639, 362}},
    {{290, 300}, {230, 479}}, {{260, 300}, {140, 479}}, {{230, 300}, {50, 479}},
    {{200, 300}, {0, 435}},   {{170, 300}, {0, 405}},   {{140, 300}, {0, 377}},
    {{0, 355}, {639, 355}},   {{0, 385}, {639, 384}},   {{0, 416}, {639, 413}},
    {{0, 442}, {639, 442}},
}};
// clang-format on

int draw(Random& random, std::uint32_t n) {
  // R returns an unsigned draw below n; it is cast to int so it can be used as a pixel coordinate.
  return static_cast<int>(random.R(n));
}

// `count` lamps, each a cross of five pixels on a random row `top` + 0..rows-1.
void drawLamps(SceneDrawing& d, int count, std::uint32_t rows, int top, Colour c) {
  Canvas& canvas = d.canvas();
  Random& random = d.session().random;
  for (int i = 0; i < count && !d.stopped(); ++i) {
    const int k = draw(random, rows);
    const int x = draw(random, 640);
    // With top 449 and 30 rows, y runs from 449 to 478, so the lower arm of each cross reaches row
    // 479 at most.
    const int y = top + k;
    canvas.setPixel(x, y, c);
    canvas.setPixel(x, y, c);
    canvas.setPixel(x - 1, y, c);
    canvas.setPixel(x + 1, y, c);
    canvas.setPixel(x, y - 1, c);
    canvas.setPixel(x, y + 1, c);
  }
}

void drawCountryside(SceneDrawing& d) {
  // Entry 5 of the session's 16-colour set serves both as the fill colour and as the lower colour
  // of the first range.
  const Colour c5 = d.session().state.Colors16.entry(5);
  d.penAndBrush(c5);
  d.terrain({-400, 20}, {-230, 150}, {-20, 30}, Green, c5, 160, 6);
  d.terrain({100, -130}, {280, 110}, {500, -80}, Green, Grey, 180, 5);
  d.penAndBrush(Blue);
  // As with the ground in the other vistas, two triangles sharing a diagonal fill the band over x
  // 0..639 and rows 290..500.
  d.polygon({{0, 500}, {0, 290}, {639, 290}});
  d.polygon({{639, 290}, {639, 500}, {0, 500}});
}

void drawTown(SceneDrawing& d) {
  d.canvas().pen.colour = kStreetLight;
  // The first twelve roads fan out from row 300 towards the bottom and side edges. The last four
  // cross the picture almost horizontally.
  for (const Road& road : kRoads) d.line(road.from, road.to);
  d.terrain({-780, -190}, {0, 70}, {210, 80}, {520, -140}, Maroon, Grey, 160, 6);
  d.progress("Night light .3");
  d.canvas().brush.colour = kStreetLight;
  d.canvas().brush.style = BrushStyle::Solid;
  d.ellipse(10, 390, 30, 400);
  d.ellipse(220, 405, 250, 416);
  d.ellipse(400, 330, 420, 340);
  d.ellipse(567, 445, 591, 450);
  Random& random = d.session().random;
  d.scatter(
      667, White, [&] { return draw(random, 640); }, [&] { return draw(random, 159) + 300; });
  drawLamps(d, 78, 30, 449, kNearLamp);
  // The near lamps sit in a thin 30-row band at the bottom. The far lamps spread over 100 rows
  // starting at 379, overlapping the near band.
  drawLamps(d, 110, 100, 379, kFarLamp);
}

}  // namespace

void LightsOnNobodyHome(Session& s) {
  SceneDrawing d(s);
  d.fillPicture(Black);
  d.text(10, 10, "The Lights are On, Nobody is Home", White);
  d.scatter(
      751, White, [&] { return draw(s.random, 639); }, [&] { return draw(s.random, 479); });
  d.penAndBrush(Grey);
  d.ellipse(160, 12, 300, 170);
  d.shadow({-100, 150}, 80, Black);
  drawCountryside(d);
  d.progress("Night light.2");
  drawTown(d);
  d.progress("FX");
}

}  // namespace vorlane
