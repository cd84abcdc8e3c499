/*
 * Names the output image, then paints a black sky with 2001 random white dots and a navy globe. On
 * the globe go two passes of continents, a small maroon disc and a shadow. Last comes a foreground
 * of four dust-coloured terrain triangles with seven black ellipses near the bottom of the
 * picture. Progress is reported after the globe and again at the end. All positions assume the 640
 * x 480 layout.
 */
#include <array>
#include <cstdint>

#include "core/Session.h"
#include "scenes/CannedVistas.h"
#include "scenes/SceneColours.h"
#include "scenes/SceneDrawing.h"

namespace vorlane {

using namespace scene_colours;

namespace {

constexpr Colour kMoonDust = 0xEA7B7B;
// Moves every continent quad 100 world units to the left; y is left unchanged.
constexpr std::int64_t kContinentShift = -100;

// The continents as quads x0 y0 x1 y1 x2 y2 x3 y3, before the shift to the globe.
// clang-format off
constexpr std::array<std::array<int, 8>, 33> kContinents{{
    {-82, 52, -70, 52, -70, 60, -90, 60},     {-80, 52, -70, 52, -70, 80, -80, 80},
    {-90, 76, -80, 76, -80, 80, -90, 77},     {-70, 80, -50, 80, -50, 55, -70, 55},
    {-50, 76, -30, 80, -50, 56, -30, 38},     {-30, 38, 25, 30, 20, 38, 20, 30},
    {-25, 10, -25, 30, 30, 10, 20, 30},       {25, 80, 40, 80, 40, 90, 25, 90},
    {40, 90, 65, 70, 40, 80, 50, 60},         {42, 55, 65, 70, 58, 70, 50, 60},
    {20, 50, 40, 40, 40, 3, 20, 3},           {35, 3, 38, 5, 37, -5, 40, -4},
    {40, 60, 40, 8, 50, 60, 50, 20},          {50, 60, 60, 52, 50, 20, 60, 27},
    {60, 52, 60, 38, 70, 38, 70, 38},         {60, 55, 70, 38, 75, 40, 75, 40},
    {-28, 80, -28, 20, 20, 20, 20, 74},       {70, 115, 90, 120, 90, 106, 70, 109},
    {-25, 38, -20, 78, -40, 78, -40, 43},     {70, 109, 105, 104, 95, 76, 90, 76},
    {108, 76, 92, 58, 83, 60, 81, 80},        {81, 80, 70, 95, 70, 110, 108, 76},
    {60, -130, 56, -124, 45, -124, 45, -124}, {45, -124, 48, -90, 60, -100, 56, -124},
    {48, -90, 54, -65, 60, -100, 96, -70},    {96, -70, 100, -60, 54, -65, 45, -60},
    {45, -60, 38, -50, 106, -50, 100, -60},   {38, -50, 46, -25, 65, -25, 106, -50},
    {-8, 0, 12, 0, 12, -18, 8, -18},          {0, -10, 14, -10, 40, -30, 44, -30},
    {-20, 10, 14, 10, 14, -18, 0, -18},       {-28, 90, 8, 80, -8, 75, -30, 85},
    {55, -100, 62, -100, 95, -50, 55, -50},
}};
// clang-format on

void drawContinents(SceneDrawing& d, Colour upper, Colour lower, int depth) {
  for (const std::array<int, 8>& q : kContinents) {
    // Corner i reads the pair q[2i], q[2i+1]. For example, corner 0 of the first quad, (-82, 52),
    // becomes (-182, 52).
    const auto corner = [&](int i) { return WorldPoint{q[2 * i] + kContinentShift, q[2 * i + 1]}; };
    // Every continent quad uses the same snow height of 280, whichever pass draws it.
    d.terrain(corner(0), corner(1), corner(2), corner(3), upper, lower, 280, depth);
  }
}

void drawEarth(SceneDrawing& d) {
  d.penAndBrush(Navy);
  d.ellipse(90, 100, 380, 390);
  // Both passes cover the same 33 quads: first green over olive at depth 3, then with the colours
  // swapped at depth 4.
  drawContinents(d, Green, Olive, 3);
  drawContinents(d, Olive, Green, 4);
  // The pen and brush are set separately here instead of through penAndBrush, so this disc is
  // filled maroon and outlined red.
  d.canvas().brush.colour = Maroon;
  d.canvas().pen.colour = Red;
  d.ellipse(116, 72, 132, 88);
  d.shadow({-85, -3}, 145, Black);
}

void drawMoonGround(SceneDrawing& d) {
  // Each patch is a terrain triangle of three world points, all with snow height -109 and depth 4.
  d.terrain({-470, -320}, {-250, -100}, {300, -320}, kMoonDust, Grey, -109, 4);
  d.terrain({-350, -310}, {-60, -170}, {300, -320}, kMoonDust, Grey, -109, 4);
  d.terrain({-220, -310}, {80, -160}, {340, -320}, kMoonDust, Grey, -109, 4);
  d.terrain({-200, -310}, {230, -90}, {580, -320}, kMoonDust, Grey, -109, 4);
  d.penAndBrush(Black);
  d.ellipse(13, 423, 27, 427);
  d.ellipse(34, 465, 66, 475);
  d.ellipse(127, 464, 203, 484);
  d.ellipse(215, 458, 255, 472);
  d.ellipse(420, 409, 427, 414);
  d.ellipse(498, 472, 542, 479);
  d.ellipse(572, 439, 628, 446);
}

}  // namespace

void EarthViewedFromMoon(Session& s) {
  s.state.ImageFileName = "EARTH000.BMP";
  SceneDrawing d(s);
  d.fillPicture(Black);
  d.text(10, 10, "Earth viewed from Moon", White);
  // The picture size is converted to unsigned because R takes a uint32 bound. The star coordinates
  // are then drawn from the full width and height.
  const auto width = static_cast<std::uint32_t>(s.state.ImageWidth);
  const auto height = static_cast<std::uint32_t>(s.state.ImageHeight);
  d.scatter(
      2001, White, [&] { return static_cast<int>(s.random.R(width)); },
      [&] { return static_cast<int>(s.random.R(height)); });
  drawEarth(d);
  d.progress("Earth  ");
  drawMoonGround(d);
  // This final label closes the progress sequence, as it does in the other vistas.
  d.progress("FX");
}

}  // namespace vorlane
