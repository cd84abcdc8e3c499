/*
 * Builds the random waves of a fractal mountain and evaluates their sum over a grid. The rows are
 * shared among threads, and each thread writes only its own rows of one shared buffer.
 */
#include "elevation/MountainWaves.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "core/Random.h"

namespace vorlane {

namespace {

// Fills rows firstRow to endRow-1. Row j lies at depth j*step and starts j*width values into the
// buffer.
void fillRows(const MountainWaves& w, int width, long double step, int firstRow, int endRow,
              long double* heights) {
  for (int j = firstRow; j < endRow; ++j) {
    const long double y = j * step;
    long double* row = heights + static_cast<std::size_t>(j) * width;
    for (int i = 0; i < width; ++i) row[i] = mountainHeight(w, i, y);
  }
}

}  // namespace

MountainWaves makeMountainWaves(Random& random, long double r, long double d, int width) {
  MountainWaves w;
  // Entry 0 is computed and takes its two random draws even though the heights use only entries 1
  // to 16.
  for (int k = 0; k <= MountainWaves::kWaves; ++k) {
    w.frequency[k] = 3.14L * std::pow(r, static_cast<long double>(k)) / (width - 1);
    w.amplitude[k] = std::pow(w.frequency[k], d - 2);
    w.offset[k] = 6.28L * random.U();
    const long double angle = 2 * random.U() + k;
    w.cosAngle[k] = std::cos(angle);
    w.sinAngle[k] = std::sin(angle);
  }
  return w;
}

std::vector<long double> mountainHeights(const MountainWaves& w, int width, int rows,
                                         long double step, int threads) {
  std::vector<long double> heights(static_cast<std::size_t>(width) * rows);
  // The thread count is held between 1 and the row count. For example, 4 threads over 10 rows
  // split at 0, 2, 5, 7 and 10.
  threads = std::clamp(threads, 1, std::max(rows, 1));
  std::vector<std::jthread> workers;
  const auto boundary = [&](int t) { return static_cast<int>(1LL * rows * t / threads); };
  for (int t = 1; t < threads; ++t)
    workers.emplace_back(fillRows, std::cref(w), width, step, boundary(t), boundary(t + 1),
                         heights.data());
  // The calling thread fills the first share. The jthreads in workers join when workers is
  // destroyed at return, before the caller receives heights.
  fillRows(w, width, step, 0, boundary(1), heights.data());
  return heights;
}

}  // namespace vorlane
