/*
 * Generates and draws a new mountain of a given type. Types 0 to 2 are spectral mountains drawn as
 * a profile, and type 3 is a random relief drawn as lines. During a Save the grid on show is first
 * written through writeHeldGrid, and a failed write stops before anything is drawn. Both
 * generators resize the held grid, reseed the random source from the host clock and fill the grid
 * as they draw.
 */
#include "elevation/Mountains.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <thread>

#include "core/ErrorReport.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "elevation/ElevationModel.h"
#include "elevation/MountainProfile.h"
#include "elevation/MountainSaving.h"
#include "elevation/MountainWaves.h"

namespace vorlane {

namespace {

bool sizeGrid(Session& s, ElevationModel& m, int columns, int rows) {
  if (m.resizeGrid(columns, rows)) return true;
  generalErrorReport(s.host, "Not enough memory for an elevation grid of " + intToText(columns) +
                                 " x " + intToText(rows) + ".");
  return false;
}

// A positive thread setting is used as given; otherwise the hardware count is used, and at least 1
// when that count is 0.
int heightWorkers(const MountainState& ms) {
  if (ms.threads > 0) return ms.threads;
  return std::max(1u, std::thread::hardware_concurrency());
}

std::string mountainCaption(long double r, long double d) {
  return "Fractal \"roughness\" = " + formatFixed(r, 2, 5) + ",Dimension \"range\" " +
         formatFixed(d, 2, 5);
}

// Rows 0..R-1 of the grid take the rounded heights; the grid keeps at least R rows, so a
// picture lower than the mountain loses none of them.
void generateMountain(Session& s, const MountainType& type, long double r, long double d) {
  const int width = s.state.ImageWidth;
  const int height = s.state.ImageHeight;
  ElevationModel& m = elevationModel(s);
  // The grid gets the larger of the picture height and the type's row count. A failed resize is
  // reported and nothing is drawn.
  if (!sizeGrid(s, m, width, std::max(height, type.rows))) return;
  s.random.reseed(s.host.clock());
  const MountainWaves waves = makeMountainWaves(s.random, r, d, width);
  Canvas& canvas = s.ImageSurface.canvas();
  canvas.textOut(10, 10, mountainCaption(r, d));
  const std::vector<long double> heights =
      mountainHeights(waves, width, type.rows, type.step, heightWorkers(mountainState(s)));
  MountainProfile profile(canvas, s.state.Colors16, width, height);
  for (int j = 0; j < type.rows; ++j) {
    profile.startRow(j * type.step);
    const long double* row = &heights[static_cast<std::size_t>(j) * width];
    for (int i = 0; i < width; ++i) {
      // The grid keeps the rounded heights, while the profile draws the unrounded ones.
      m.at(i, j) = rnd(row[i]);
      profile.point(i, row[i]);
    }
  }
}

long double normalDeviate(Random& random) {
  const long double u1 = random.U();
  const long double u2 = random.U();
  // Box–Muller transform: two uniform draws give one standard normal deviate.
  return std::sqrt(-2 * std::log(1 - u1)) * std::cos(2 * std::numbers::pi_v<long double> * u2);
}

// Each row adds a normal step of deviation 10 to the row before, column by column; the pen
// climbs with the steps that rise and jumps over the others.
void generateRelief(Session& s) {
  const int width = s.state.ImageWidth;
  const int height = s.state.ImageHeight;
  ElevationModel& m = elevationModel(s);
  if (!sizeGrid(s, m, width, height)) return;
  s.random.reseed(s.host.clock());
  Canvas& canvas = s.ImageSurface.canvas();
  for (int j = 0; j < height; ++j) {
    // The pen colour index is j / 255, so rows 0 to 254 all use entry 0.
    canvas.pen.colour = s.state.Colors256.entry(std::min(j / 255, 255));
    // Each row's path starts at the picture's top-left corner.
    canvas.moveTo(0, 0);
    for (int i = 0; i < width; ++i) {
      const int step = rnd(10 * normalDeviate(s.random));
      // Row 0 builds on 0, and each later height adds its step to the height above it; for
      // example, 12 above with a step of -3 gives 9.
      const int h = (j > 0 ? m.at(i, j - 1) : 0) + step;
      m.at(i, j) = h;
      // A rising step draws a line to the new point, while a level or falling step only moves the
      // pen there.
      if (step > 0)
        canvas.lineTo(i, height - 1 - h);
      else
        canvas.moveTo(i, height - 1 - h);
    }
  }
  s.host.setProgress(false, 0);
}

}  // namespace

bool MountainGeneration(Session& s, std::int32_t type, long double r, long double d) {
  const bool saving = mountainState(s).SavingMountains == 1;
  // Any type outside 0 to 3 draws nothing and still returns true.
  if (type >= 0 && type <= 2) {
    const MountainType& t = kMountainTypes[type];
    // The held grid is written with this type's row count before the new mountain replaces it.
    if (saving && !writeHeldGrid(s, s.state.ImageWidth, t.rows)) return false;
    generateMountain(s, t, r, d);
  } else if (type == 3) {
    if (saving && !writeHeldGrid(s, s.state.ImageWidth, s.state.ImageHeight)) return false;
    generateRelief(s);
  }
  return true;
}

}  // namespace vorlane
