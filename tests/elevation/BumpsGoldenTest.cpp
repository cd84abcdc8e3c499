// Reference pictures of the shadows (without their caption, which depends on the fonts at
// hand) and of the lattice. A mismatch writes the picture beside its reference as
// NAME.actual.bmp; VORLANE_UPDATE_GOLDEN=1 rewrites the references (8-bit run-length encoded
// bitmaps).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "core/BmpFile.h"
#include "elevation/BumpsTestSupport.h"
#include "elevation/Shadows.h"
#include "elevation/SineLattice.h"
#include "ifs/Rle8Bitmap.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

struct Golden {
  const char* name;
  int width, height;
  void (*draw)(Session&);
};

void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.name;
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class BumpsGoldenTest : public testing::BumpsTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(BumpsGoldenTest, MatchesItsReference) {
  const Golden& g = GetParam();
  usePicture(g.width, g.height);
  s.ImageSurface.canvas().pen.colour = colours::White;
  g.draw(s);
  const fs::path reference = fs::path(VORLANE_GOLDEN_DIR) / (std::string(g.name) + ".bmp");
  const char* update = std::getenv("VORLANE_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    const auto encoded = testing::encodeRle8Bmp(s.ImageSurface);
    ASSERT_TRUE(encoded) << "more than 256 colours";
    std::ofstream out(reference, std::ios::binary);
    out << *encoded;
    ASSERT_TRUE(out.flush()) << "cannot write " << reference;
    return;
  }
  Raster expected;
  const std::string bytes = fileText(reference);
  ASSERT_TRUE(
      decodeBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), expected).ok)
      << reference;
  if (!samePixels(expected, s.ImageSurface)) {
    fs::path actualFile = reference;
    actualFile.replace_extension(".actual.bmp");
    writeBmp(actualFile, s.ImageSurface);
    FAIL() << g.name << " differs; the picture is in " << actualFile;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BumpsGoldenTest,
    ::testing::Values(
        Golden{"bumps_sin_shadow", 320, 240, [](Session& s) { DrawShadowSurface(s, {}); }},
        Golden{"bumps_sin_shadow_below", 320, 240,
               [](Session& s) { DrawShadowSurface(s, {.r = 2, .d = 0.5L, .h = 12, .i = -1}); }},
        Golden{"bumps_cosine_shadow", 320, 240,
               [](Session& s) { DrawShadowSurface(s, {.cosine = true}); }},
        Golden{"bumps_sin_lattice", 640, 480,
               [](Session& s) {
                 DrawSineLattice(s, {16, 8, 30, 30});
               }}),
    [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlane
