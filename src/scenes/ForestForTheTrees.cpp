/*
 * Paints an aqua sky and four teal ranges, then a meadow polygon over rows 300 to 479. After that
 * it draws 21 random tree sites, sorts them by world y and plants trees on the six lowest. Those
 * six go farthest first, so nearer trees are drawn after the ones behind them. A click on the
 * picture skips the remaining trees.
 */
#include <algorithm>
#include <array>
#include <cstddef>

#include "core/Rounding.h"
#include "core/Session.h"
#include "scenes/CannedVistas.h"
#include "scenes/ForestTree.h"
#include "scenes/SceneColours.h"
#include "scenes/SceneDrawing.h"

namespace vorlane {

using namespace scene_colours;

namespace {

constexpr Colour kMeadow = 0x868000;
constexpr std::size_t kSites = 21;
constexpr std::size_t kTrees = 6;

// The sites the trees may stand on, lowest (nearest) first.
std::array<WorldPoint, kSites> treeSites(Random& random) {
  std::array<WorldPoint, kSites> sites;
  for (WorldPoint& p : sites) {
    p.x = rnd(random.U() * 639 - 320);
    p.y = rnd(random.U() * 470 - 240);
  }
  // stable_sort keeps sites with equal y in the order they were drawn, so the layout depends only
  // on the random sequence.
  std::stable_sort(sites.begin(), sites.end(),
                   [](const WorldPoint& a, const WorldPoint& b) { return a.y < b.y; });
  return sites;
}

}  // namespace

void ForestForTheTrees(Session& s) {
  SceneDrawing d(s);
  d.fillPicture(Aqua);
  d.text(350, 10, "Forest", Black);
  d.terrain({-220, -240}, {220, 125}, {500, -40}, Teal, Grey, 180, 6);
  d.terrain({-880, -200}, {30, 125}, {680, -150}, Teal, Silver, 160, 6);
  d.terrain({-580, 0}, {-240, 100}, {150, -60}, Teal, Grey, 180, 5);
  d.terrain({-300, -260}, {200, 40}, {500, -180}, Teal, Purple, 180, 5);
  d.progress("Forest ");
  d.penAndBrush(kMeadow);
  d.polygon({{0, 300}, {639, 300}, {639, 479}, {0, 479}});
  const std::array<WorldPoint, kSites> sites = treeSites(s.random);
  // The loop counts i down from 5 to 0, visiting sites[5] first and sites[0], the lowest and
  // nearest, last. The `i-- > 0` form ends after index 0 without the unsigned counter wrapping.
  for (std::size_t i = kTrees; i-- > 0;) {
    // Checked before each tree, so a click lets the tree in progress finish but starts no more.
    if (d.stopped()) break;
    DrawForestTree(s, sites[i]);
  }
  d.progress("FX");
}

}  // namespace vorlane
