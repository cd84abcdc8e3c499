// Classic rule sets drawn small, without their title; a mismatch writes the picture beside
// the reference as NAME.actual.bmp, VORLANE_UPDATE_GOLDEN=1 rewrites the references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/BmpFile.h"
#include "core/RenderFrame.h"
#include "turtle/TurtleDrawing.h"
#include "turtle/TurtleTestSupport.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

struct Golden {
  const char* name;
  std::string axiom, alphabet;
  std::vector<std::string> rules;
  const char* degrees;
  int levelItem;
};

void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.name;
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class TurtleGolden : public testing::TurtlePageTest,
                     public ::testing::WithParamInterface<Golden> {};

TEST_P(TurtleGolden, MatchesItsReference) {
  const Golden& g = GetParam();
  page(g.axiom, g.alphabet, g.rules, g.degrees, g.levelItem);
  BeginRender(s);
  TurtleRun(s, TurtleTitle::Left);
  FinishRender(s);
  ASSERT_TRUE(host.messages.empty());
  const std::string actual = encodeBmp(s.ImageSurface);
  const fs::path reference = fs::path(VORLANE_GOLDEN_DIR) / (std::string(g.name) + ".bmp");
  const char* update = std::getenv("VORLANE_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream out(reference, std::ios::binary);
    out << actual;
    ASSERT_TRUE(out.flush()) << "cannot write " << reference;
    return;
  }
  ASSERT_TRUE(fs::exists(reference)) << reference;
  if (fileText(reference) != actual) {
    fs::path actualFile = reference;
    actualFile.replace_extension(".actual.bmp");
    std::ofstream(actualFile, std::ios::binary) << actual;
    FAIL() << g.name << " differs; the picture is in " << actualFile;
  }
}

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
