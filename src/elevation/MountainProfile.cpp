/*
 * Draws a height field as a profile, row after row. startRow sets the row's depth and resets the
 * shading line, and point places one column's pixel. horizon_ keeps the highest screen height
 * drawn so far in each column, so a later row shows only where it rises above the earlier rows.
 */
#include "elevation/MountainProfile.h"

#include <algorithm>

#include "core/Canvas.h"
#include "core/Rounding.h"

namespace vorlane {

namespace {

constexpr int kLit = 10;
constexpr int kInShade = 5;
constexpr int kSea = 1;

}  // namespace

MountainProfile::MountainProfile(Canvas& canvas, const Colours16& colours16, int columns,
                                 int imageHeight)
    : canvas_(canvas),
      colours16_(colours16),
      imageHeight_(imageHeight),
      horizon_(static_cast<std::size_t>(columns), 0.0L) {}

void MountainProfile::startRow(long double depth) {
  depth_ = depth;
  shade_ = 0;
}

void MountainProfile::point(int i, long double h) {
  long double screen = depth_ / 2 + h;
  // The shading line falls by half a unit per column, and a point at or above it is lit and raises
  // it. For example, after a point at 30 the next point needs at least 29.5 to be lit.
  shade_ = shade_ - 0.5L;
  int colour = kInShade;
  if (screen >= shade_) {
    shade_ = screen;
    colour = kLit;
  }
  // A height below -20 is drawn as sea, at a flat level 20 below the row's lift.
  if (h < -20) {
    colour = kSea;
    screen = depth_ / 2 - 20;
  }
  if (screen > horizon_[i]) {
    horizon_[i] = screen;
    // rnd saturates, so a height far off the picture stays off it.
    const long long y = std::clamp(imageHeight_ - 1LL - rnd(screen), -1LL, 1LL * imageHeight_);
    canvas_.setPixel(i, static_cast<int>(y), colours16_.entry(colour));
  }
}

}  // namespace vorlane
