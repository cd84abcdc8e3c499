/*
 * Turns a world point into the parameters of a recursive tree and draws it. The stem is sized by
 * how far the point stands below the centre row, and the branch shapes are random.
 */
#include "scenes/ForestTree.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/Rounding.h"
#include "core/Session.h"
#include "ifs/RecursiveTree.h"

namespace vorlane {

namespace {

constexpr Colour kBark = 0x2D867B;
constexpr Colour kLeaves = 0x21F500;
constexpr Point kForestCentre{320, 240};

int clampedInt(std::int64_t v) {
  // The world coordinate is 64-bit, so it is clamped to int range before being stored in the tree
  // parameters.
  return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

}  // namespace

void DrawForestTree(Session& s, WorldPoint base) {
  // c is the distance below the centre row. A base at y = -100 gives c = 340, so the stem height
  // is rnd(28.3) = 28 and the width rnd(7.1) = 7.
  const long double c = static_cast<long double>(kForestCentre.y - base.y);
  TreeParams tree;
  tree.x = clampedInt(base.x);
  tree.y = clampedInt(base.y);
  tree.centre = kForestCentre;
  tree.stemHeight = rnd(c / 12);
  tree.stemWidth = rnd(c / 48);
  tree.level = 14;
  tree.leftAlpha = s.random.U() + 1.3L;
  tree.rightAlpha = s.random.U() + 1.3L;
  tree.leftAngle = s.random.U() * 5 + 20;
  tree.rightAngle = s.random.U() * 5 + 20;
  tree.colours = {kBark, kBark, kBark, kLeaves};
  DrawTree(s, tree);
}

}  // namespace vorlane
