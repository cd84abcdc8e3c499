#pragma once

#include "ifs/SkyNumbRecords.h"

namespace vorlane {

struct Session;

// The map for a uniform r against the cumulative thresholds p[0..2]: 0 below p[0], 1 between
// p[0] and p[1], 3 above p[2], else 2 (r exactly p[0] included).
int chooseMap(long double r, const MapValues& p);

// The attractors by random iteration from the origin, `iterations` points each plotted at
// (h + px, h - py) with h = ImageWidth div 2 for both axes, when -h <= px, py < h, in the
// record's colour 1. A click on the picture ends them early.
void drawSky(Session& s, const SkyParams& sky);
void drawNumb(Session& s, const NumbParams& numb);

}  // namespace vorlane
