#include "scenes/CannedVistas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/SceneTestSupport.h"

namespace vorlane {
namespace {

struct Scene {
  int item;
  const char* fileName;  // null: the scene leaves the name as it was
  std::vector<std::string> progress;
};

void PrintTo(const Scene& scene, std::ostream* os) {
  *os << "item " << scene.item;
}

const std::vector<Scene> kScenes{
    {0, "H_BUTTES.BMP", {"Hello.1", "Hello.2", "FX"}},
    {1, "PuertoRico.BMP", {"Puerto Rico.1", "Puerto Rico.2", "Puerto Rico.3", "FX"}},
    {2, nullptr, {"Forest ", "FX"}},
    {3, nullptr, {"Night light.2", "Night light .3", "FX"}},
    {4, "EARTH000.BMP", {"Earth  ", "FX"}},
};

class CannedVistasTest : public testing::SceneTest, public ::testing::WithParamInterface<Scene> {
 protected:
  static constexpr const char* kEarlierName = "EARLIER.BMP";
  CannedVistasTest() { s.state.ImageFileName = kEarlierName; }
};

TEST_P(CannedVistasTest, ShowsItsProgressAndNamesItsPicture) {
  const Scene& scene = GetParam();
  runVista(scene.item);
  EXPECT_EQ(host.hiddenFX, scene.progress);
  EXPECT_EQ(s.state.ImageFileName, scene.fileName != nullptr ? scene.fileName : kEarlierName);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface));  // finished as every drawing
}

// A click on the picture ends the scene at the next pause: nothing after it is drawn.
TEST_P(CannedVistasTest, AClickEndsTheScene) {
  const Scene& scene = GetParam();
  runVista(scene.item);
  const Raster whole = s.ImageSurface;
  const int pauses = host.processEventsCalls;
  host.hiddenFX.clear();
  host.processEventsCalls = 0;
  s.random.seed = 4321;
  clickAtProcessEvents(1);
  runVista(scene.item);
  ASSERT_LT(host.hiddenFX.size(), scene.progress.size());  // no "FX" at the end
  EXPECT_TRUE(std::equal(host.hiddenFX.begin(), host.hiddenFX.end(), scene.progress.begin()));
  EXPECT_EQ(host.processEventsCalls, 1) << "of " << pauses;
  EXPECT_FALSE(samePixels(whole, s.ImageSurface));
}

INSTANTIATE_TEST_SUITE_P(Scenes, CannedVistasTest, ::testing::ValuesIn(kScenes));

using SceneRandomnessTest = testing::SceneTest;

// The terrain re-seeds the random generator from its edges, so the trees that stand on
// random sites after it grow the same way whatever the generator held before.
TEST_F(SceneRandomnessTest, TheForestIsTheSameEachTime) {
  runVista(2);
  const Raster first = s.ImageSurface;
  s.random.seed = 987654321;
  runVista(2);
  EXPECT_TRUE(samePixels(first, s.ImageSurface));
  EXPECT_GT(count(0x21F500), 1000);  // the leaves
}

// The night's stars come before any terrain: they follow the generator's state.
TEST_F(SceneRandomnessTest, TheNightSkyFollowsTheRandomGenerator) {
  runVista(3);
  const Raster first = s.ImageSurface;
  s.random.seed = 4321;
  runVista(3);
  EXPECT_TRUE(samePixels(first, s.ImageSurface));
  s.random.seed = 1234;
  runVista(3);
  EXPECT_FALSE(samePixels(first, s.ImageSurface));
}

}  // namespace
}  // namespace vorlane
