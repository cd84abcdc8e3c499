// The three views of one small deterministic model against their reference pictures. A
// mismatch writes the picture beside the reference as NAME.actual.bmp;
// VORLANE_UPDATE_GOLDEN=1 rewrites the references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "ElevationTestSupport.h"
#include "core/BmpFile.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

struct View {
  const char* name;
  int view;
  int colours;
};

void PrintTo(const View& v, std::ostream* os) {
  *os << v.name;
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A ridge and a basin over a slope: 64 x 48 heights from -30 to 90.
std::int32_t terrain(int c, int r) {
  const int ridge = 60 - 3 * std::abs(c - 40) - std::abs(r - 20);
  const int basin = (c - 16) * (c - 16) + (r - 30) * (r - 30) < 80 ? -30 : 0;
  return std::max(ridge, c / 4 + r / 3) + basin;
}

class ElevationGolden : public ::testing::TestWithParam<View> {};

TEST_P(ElevationGolden, MatchesItsReference) {
  const View& v = GetParam();
  testing::ElevationFixture f(64, 48);
  f.holdModel(64, 48, testing::gridOf(64, 48, terrain), 90, -30, 0);
  f.set("EMaxEdit", "90");
  f.set("EMinEdit", "-30");
  f.set("ECIEdit", "0");
  f.choose("EColorsRG", v.colours);
  f.choose("XYZDEMRG", v.view);
  f.run("EleRunClick");
  EXPECT_TRUE(f.host.messages.empty());
  const std::string actual = encodeBmp(f.s.ImageSurface);
  const fs::path reference = fs::path(VORLANE_GOLDEN_DIR) / (std::string(v.name) + ".bmp");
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
    FAIL() << v.name << " differs; the picture is in " << actualFile;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, ElevationGolden,
                         ::testing::Values(View{"elevation_tints", 0, 0},
                                           View{"elevation_contours", 1, 0},
                                           View{"elevation_wireframe", 2, 0}));

}  // namespace
}  // namespace vorlane
