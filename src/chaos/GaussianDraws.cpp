#include "chaos/GaussianDraws.h"

#include <cmath>

#include "core/Random.h"

namespace vorlane {

long double GaussSum12(Random& random, std::uint32_t seed, long double mean, long double dev) {
  if (seed != 0) random.seed = seed;
  long double sum = 0;
  for (int i = 0; i < 12; ++i) sum = sum + random.U();
  return mean + dev * (sum - 6);
}

long double normalDraw(Random& random, long double m, long double s) {
  long double u = 0, q = 1;
  // q = 0 would need two draws of exactly one half in a row, which the generator never gives.
  while (!(q < 1)) {
    u = 2 * random.U() - 1;
    const long double v = 2 * random.U() - 1;
    q = u * u + v * v;
  }
  return m + s * u * std::sqrt(-2 * std::log(q) / q);
}

}  // namespace vorlane
