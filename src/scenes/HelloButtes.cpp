/*
 * Names the output image, draws a teal disc, the title and a grey ground band, then brings the
 * main window forward. Next come ten ridges and a broad plain, and finally four buttes. Progress
 * is reported after the ground, after the terrain and at the end.
 */
#include <array>

#include "core/Session.h"
#include "scenes/Butte.h"
#include "scenes/CannedVistas.h"
#include "scenes/SceneColours.h"
#include "scenes/SceneDrawing.h"

namespace vorlane {

using namespace scene_colours;

namespace {

constexpr Colour kCliffs = 0x80620C;

struct Ridge {
  std::array<WorldPoint, 4> q;
  Colour lower;
};

// clang-format off
const std::array<Ridge, 10> kRidges{{
    {{{{-330, -150}, {-160, 0}, {0, 0}, {120, -130}}}, Purple},
    {{{{-90, -110}, {85, 50}, {200, 50}, {440, -180}}}, Purple},
    {{{{-160, -10}, {-160, 220}, {-120, 220}, {-120, -10}}}, kCliffs},
    {{{{-120, -10}, {-120, 190}, {-80, 200}, {-80, -10}}}, kCliffs},
    {{{{-80, -15}, {-80, 230}, {-50, 235}, {-50, -15}}}, kCliffs},
    {{{{-50, -10}, {-50, 100}, {0, 180}, {0, -10}}}, kCliffs},
    {{{{80, 45}, {100, 180}, {104, 200}, {104, 45}}}, kCliffs},
    {{{{100, 45}, {100, 200}, {128, 210}, {128, 45}}}, kCliffs},
    {{{{125, 50}, {125, 215}, {152, 220}, {152, 50}}}, kCliffs},
    {{{{150, 50}, {150, 160}, {200, 140}, {200, 50}}}, kCliffs},
}};
// clang-format on

struct ButteSite {
  WorldPoint base;
  int scale;
};

constexpr std::array<ButteSite, 4> kButtes{
    {{{-110, -130}, 3}, {{-200, -120}, 2}, {{0, -160}, 4}, {{210, -200}, 6}}};

}  // namespace

void HelloButtes(Session& s) {
  s.state.ImageFileName = "H_BUTTES.BMP";
  SceneDrawing d(s);
  d.penAndBrush(Teal);
  d.ellipse(470, 170, 520, 220);
  d.text(10, 10, "Hello Buttes", Black);
  s.host.bringMainWindowForward();
  d.penAndBrush(Grey);
  // The two triangles share the edge from (0, 479) to (639, 400), so together they fill the
  // rectangle over x 0..639 and rows 400..479.
  d.polygon({{0, 400}, {0, 479}, {639, 400}});
  d.polygon({{639, 400}, {639, 479}, {0, 479}});
  d.progress("Hello.1");
  // All ridges share the teal upper colour, snow height 280 and depth 4. Only the lower colour
  // differs: purple for the two broad ranges and the cliff colour for the eight narrow columns.
  for (const Ridge& r : kRidges) d.terrain(r.q[0], r.q[1], r.q[2], r.q[3], Teal, r.lower, 280, 4);
  d.terrain({-330, -300}, {-330, -110}, {330, -100}, {330, -300}, Teal, Grey, -40, 5);
  d.progress("Hello.2");
  // The buttes are drawn in table order at scales 3, 2, 4 and 6. The last one, at base (210,
  // -200), spans x 168..270 (units -7..10) and rises to y -68 (22 units).
  for (const ButteSite& b : kButtes) DrawButte(d, b.base, b.scale, Lime, Green, 0, 4);
  d.progress("FX");
}

}  // namespace vorlane
