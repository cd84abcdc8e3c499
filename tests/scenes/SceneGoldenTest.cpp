// One reference picture per scene and circle figure, from a fixed seed and colour set.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scenes/SceneTestSupport.h"
#include "support/GoldenPicture.h"

namespace vorlane {
namespace {

// One parameter of the suite: the reference picture's name, the page group to run, and the index
// of the item within that group, which runItem selects while clearing the other groups.
struct Golden {
  const char* name;
  const char* group;
  int item;
};

// GoogleTest calls this to show a parameter in test output; without it the struct would print as
// raw bytes.
void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.name;
}

class SceneGoldenTest : public testing::SceneTest, public ::testing::WithParamInterface<Golden> {};

// Runs the one item, requires that nothing was told to the host, then compares the picture with
// its reference, or rewrites the reference when updating is switched on.
TEST_P(SceneGoldenTest, MatchesItsReference) {
  const Golden& g = GetParam();
  runItem(g.group, g.item);
  EXPECT_TRUE(host.messages.empty());
  testing::expectGoldenPicture(s.ImageSurface, g.name);
}

using iterated_fun::kCirclesGroup;
using iterated_fun::kVistasGroup;

// The name generator below turns each picture name into the test name, so the names must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneGoldenTest,
                         ::testing::Values(Golden{"scene_hello_buttes", kVistasGroup, 0},
                                           Golden{"scene_puerto_rico_peak", kVistasGroup, 1},
                                           Golden{"scene_forest_for_the_trees", kVistasGroup, 2},
                                           Golden{"scene_lights_on_nobody_home", kVistasGroup, 3},
                                           Golden{"scene_earth_viewed_from_moon", kVistasGroup, 4},
                                           Golden{"scene_apollonian_circles", kCirclesGroup, 1},
                                           Golden{"scene_pharaohs_collar", kCirclesGroup, 2}),
                         [](const ::testing::TestParamInfo<Golden>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vorlane
