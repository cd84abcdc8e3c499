// One reference picture per drawing of the function systems, from the generator's start seed.
// A mismatch writes the picture beside its reference as NAME.actual.bmp;
// VORLANE_UPDATE_GOLDEN=1 rewrites the references (8-bit run-length encoded bitmaps).
#include <gtest/gtest.h>

#include "support/GoldenPicture.h"

#include <ostream>
#include <string>

#include "ifs/BarnsleyFern.h"
#include "ifs/ChaosGames.h"
#include "ifs/DeterminedIfs.h"
#include "ifs/DragonSets.h"
#include "ifs/IfsTestSupport.h"
#include "ifs/RecursiveTree.h"
#include "ifs/SkyNumbDrawing.h"

namespace vorlane {
namespace {

// One reference case: name is both the reference picture's file name and the test's name suffix,
// width and height give the picture size set before drawing, and draw is the call whose output is
// compared.
struct Golden {
  const char* name;
  int width, height;
  void (*draw)(Session&);
};

// gtest finds this through argument-dependent lookup, so a failing case is printed by its name
// rather than as raw bytes.
void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.name;
}

// The tree's parameters are set directly rather than through the page, so this reference depends
// only on DrawTree.
void drawTree(Session& s) {
  TreeParams tree;
  tree.y = -70;
  tree.stemHeight = 45;
  tree.stemWidth = 10;
  tree.level = 12;
  tree.colours = {0x008080, 0xC0C0C0, 0x008000, 0x00FF00};
  DrawTree(s, tree);
}

// The Sierpinski triangle as a Sky system: three halving maps towards three corners.
void drawSkyTriangle(Session& s) {
  SkyParams sky;
  sky.xScale = sky.yScale = 150;
  sky.xOffset = -75;
  sky.yOffset = -60;
  sky.iterations = 20000;
  sky.maps[SkyParams::A] = sky.maps[SkyParams::D] = {0.5L, 0.5L, 0.5L, 0.5L};
  sky.maps[SkyParams::E] = {0, 0.5L, 0.25L, 0};
  sky.maps[SkyParams::F] = {0, 0, 0.5L, 0};
  sky.maps[SkyParams::P] = {0.33L, 0.66L, 1.0L, 0};
  sky.colours = {0xFFFFFF, 0, 0, 0};
  drawSky(s, sky);
}

class IfsGoldenTest : public testing::IfsTest, public ::testing::WithParamInterface<Golden> {};

// usePicture comes first so the drawing lands on a picture of the case's size, cleared to the
// fixture's background; the compared pixels are then exactly what draw added.
TEST_P(IfsGoldenTest, MatchesItsReference) {
  const Golden& g = GetParam();
  usePicture(g.width, g.height);
  g.draw(s);
  testing::expectGoldenPicture(s.ImageSurface, g.name);
}

// The name generator reuses each case's name; gtest accepts only letters, digits and underscores
// there, so a new case's name must keep to those and differ from the others.
INSTANTIATE_TEST_SUITE_P(
    Drawings, IfsGoldenTest,
    ::testing::Values(
        Golden{"ifs_fern_2d", 200, 200,
               [](Session& s) {
                 DrawFern2D(s, {120, 120, 0, -80}, 26000, 0x00FF00);
               }},
        Golden{"ifs_fern_3d", 320, 320,
               [](Session& s) {
                 DrawFern3D(s, {20, 25, 0, -100}, 26000, 0x00FF00, {30, 115, 25});
               }},
        Golden{"ifs_tree", 320, 240, drawTree},
        Golden{"ifs_sierpinski_triangle", 128, 96, [](Session& s) { SierpinskiTrianglePoints(s); }},
        Golden{"ifs_sierpinski_arches", 128, 96, [](Session& s) { SierpinskiArchesPoints(s, 3); }},
        Golden{"ifs_sierpinski_forest", 128, 96, SierpinskiForestPoints},
        Golden{"ifs_determined_triangle", 640, 480, DeterminedTriangle},
        Golden{"ifs_determined_fern", 640, 480, DeterminedFern},
        Golden{"ifs_dragon_2d", 200, 150,
               [](Session& s) { DrawDragon2D(s, 20000, 0x00FFFF, 1.2L, 1.646009L, 0.967049L); }},
        Golden{"ifs_sky_triangle", 200, 200, drawSkyTriangle}),
    [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlane
