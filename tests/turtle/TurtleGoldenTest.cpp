// Classic rule sets drawn small, without their title; a mismatch writes the picture beside
// the reference as NAME.actual.bmp, VORLANE_UPDATE_GOLDEN=1 rewrites the references.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/RenderFrame.h"
#include "support/GoldenPicture.h"
#include "turtle/TurtleDrawing.h"
#include "turtle/TurtleTestSupport.h"

namespace vorlane {
namespace {

// One rule set: its name is both the test's name and the reference picture's name, and levelItem
// is the item chosen in TurtleRG.
struct Golden {
  const char* name;
  std::string axiom, alphabet;
  std::vector<std::string> rules;
  const char* degrees;
  int levelItem;
};

// Makes googletest print only the name of a failing rule set.
void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.name;
}

class TurtleGolden : public testing::TurtlePageTest,
                     public ::testing::WithParamInterface<Golden> {};

// The run is bracketed by BeginRender and FinishRender, and the picture is compared only if
// nothing was reported.
TEST_P(TurtleGolden, MatchesItsReference) {
  const Golden& g = GetParam();
  page(g.axiom, g.alphabet, g.rules, g.degrees, g.levelItem);
  BeginRender(s);
  TurtleRun(s, TurtleTitle::Left);
  FinishRender(s);
  ASSERT_TRUE(host.messages.empty());
  testing::expectGoldenPicture(s.ImageSurface, g.name);
}

// The name generator gives each instance its reference's name, so test and picture file match.
INSTANTIATE_TEST_SUITE_P(
    RuleSets, TurtleGolden,
    ::testing::Values(Golden{"turtle_koch", "F", "F", {"F-F++F-F"}, "60", 3},
                      Golden{"turtle_plant", "X", "XF", {"F-[[X]+X]+F[+FX]-X", "FF"}, "25", 4},
                      Golden{"turtle_dragon", "FX", "XY", {"X+YF+", "-FX-Y"}, "90", 9},
                      Golden{"turtle_islands",
                             "F-F-F-F",
                             "Ff",
                             {"F-f+FF-F-FF-Ff-FF+f-FF+F+FF+Ff+FFF", "ffffff"},
                             "90",
                             1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlane
