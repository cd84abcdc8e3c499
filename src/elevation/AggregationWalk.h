#pragma once

#include <array>
#include <string>

#include "core/Colour.h"
#include "core/Random.h"
#include "core/RenderFrame.h"
#include "core/Session.h"

namespace vorlane {

// What the aggregations share: the picture as the walkers see it, the contact count and the
// pauses for events.

struct Offset {
  int dx, dy;
};
using NeighbourOrder = std::array<Offset, 8>;

// The contacts of one particle over its walk, and the colour of the neighbour last touched.
struct Contacts {
  int count = 0;
  bool stuck = false;
  Colour colour = 0;
};

// The picture's pixels: a pixel is taken when it is not the background colour. The raster is
// asked for its size at every access, as a handler run between batches may change it.
class AggregationField {
 public:
  explicit AggregationField(Session& s)
      : picture_(s.ImageSurface), background_(s.state.BackgroundColor) {}

  // Examines the neighbours of (x, y) in `order`; each taken one adds a contact, and from
  // `stickiness` contacts on the particle sticks with that neighbour's colour (a later taken
  // neighbour of the same examination gives its colour instead).
  void examine(int x, int y, const NeighbourOrder& order, int stickiness, Contacts& c) const {
    for (const Offset& o : order) {
      const int nx = x + o.dx, ny = y + o.dy;
      if (!picture_.contains(nx, ny)) continue;
      const Colour colour = picture_.at(nx, ny);
      if (colour == background_) continue;
      ++c.count;
      if (c.count >= stickiness) {
        c.stuck = true;
        c.colour = colour;
      }
    }
  }
  void put(int x, int y, Colour c) {
    if (picture_.contains(x, y)) picture_.put(x, y, c);
  }

 private:
  Raster& picture_;
  Colour background_;
};

// A colour of the red of one random entry of Colors256, the green of another and the blue of
// a third (entries 0..254).
inline Colour randomGrowthColour(const Session& s, Random& random) {
  const Colours256& set = s.state.Colors256;
  const int red = set.red[random.R(255)];
  const int green = set.green[random.R(255)];
  const int blue = set.blue[random.R(255)];
  return composeColour(red, green, blue);
}

// 0..n - 1, and 0 when n is 0 or less.
inline int randomBelow(Random& random, int n) {
  return n > 0 ? static_cast<int>(random.R(static_cast<std::uint32_t>(n))) : 0;
}

// The stop protocol of the aggregations: events are processed after each batch and, for
// walks that last (a high stickiness), every kStepsBetweenEvents steps of a walk.
class AggregationRun {
 public:
  static constexpr int kBatch = 100;
  static constexpr long long kStepsBetweenEvents = 1 << 20;

  explicit AggregationRun(Session& s) : s_(s), loop_(s) {}

  // After a batch: the readout, then events; false once a click asked to stop.
  bool endBatch(const std::string& readout) {
    s_.host.setHiddenFX(readout);
    return pause();
  }
  // Once per step of a walk; false once a click asked to stop.
  bool step() {
    if (++steps_ < kStepsBetweenEvents) return true;
    return pause();
  }

  long long stuck = 0;

 private:
  bool pause() {
    steps_ = 0;
    s_.host.pictureChanged();
    return loop_.keepGoing();
  }

  Session& s_;
  ClickStopLoop loop_;
  long long steps_ = 0;
};

}  // namespace vorlane
