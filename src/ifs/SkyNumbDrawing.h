#pragma once

#include <cstdint>

#include "ifs/PointArithmetic.h"
#include "ifs/SkyNumbRecords.h"

namespace vorlane {

struct Session;

// The choice of a map by the real draw r = seed / 2^32 against the cumulative thresholds
// p[0..2] of a record: 0 below p[0], 1 between p[0] and p[1], 3 above p[2], else 2 (r exactly
// p[0] included). p[3] is not used.
class MapChoice {
 public:
  explicit MapChoice(const MapValues& p) : t_(p[0], p[1], p[2]) {}
  int operator()(std::uint32_t seed) const {
    if (t_.t0.below(seed)) return 0;
    if (t_.t0.above(seed) && t_.t1.below(seed)) return 1;
    if (t_.t2.above(seed)) return 3;
    return 2;
  }

 private:
  MapThresholds t_;
};

// The attractors by random iteration from the origin, `iterations` points each plotted at
// (h + px, h - py) with h = ImageWidth div 2 for both axes, when -h <= px, py < h, in the
// record's colour 1. A click on the picture ends them early.
void drawSky(Session& s, const SkyParams& sky);
void drawNumb(Session& s, const NumbParams& numb);

}  // namespace vorlane
