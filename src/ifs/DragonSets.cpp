/*
 * Draws dragon sets by random inverse iteration. inverseStep picks one of the two preimages of z
 * at random. Each drawer then skips the first 11 points. DrawDragon2D continues from the point
 * kept in DragonState and stores where it stops. DrawDragon3D draws one set per slice B, running
 * from the kept start down to the kept end. It projects (Re z, Im z, H/2) through three angles,
 * and the colour advances with every plotted step.
 */
#include "ifs/DragonSets.h"

#include <algorithm>
#include <cmath>

#include "ifs/PointArithmetic.h"
#include "ifs/PointRun.h"

namespace vorlane {

namespace {

constexpr long double kStartRe = 0.50001L;
constexpr long double kRadiansPerDegree = 0.0174533L;

struct Complex {
  long double re, im;
};

// One step of the inverse iteration with k = 4 / lambda: z := (1 - u) / 2, u a square root of
// 1 - k z, the root's sign chosen at random.
Complex inverseStep(Complex z, Complex k, Random& random) {
  const long double kzRe = k.re * z.re - k.im * z.im;
  const long double kzIm = k.re * z.im + k.im * z.re;
  const long double wRe = 1 - kzRe, wIm = -kzIm;
  // Half-modulus square root: |Re u| = sqrt((|w| + Re w) / 2) and |Im u| = sqrt((|w| - Re w) / 2).
  // For example, w = -4 gives 0 and 2.
  const long double modulus = std::sqrt(wRe * wRe + wIm * wIm);
  // Rounding may leave the difference a hair below zero, where the root has no real value.
  long double uRe = std::sqrt(std::max((modulus + wRe) / 2, 0.0L));
  long double uIm = std::sqrt(std::max((modulus - wRe) / 2, 0.0L));
  if (kzIm < 0) uRe = -uRe;
  // Negating both parts swaps between the two roots, so each preimage has an even chance.
  if (nextSeed(random) < 0x80000000u) {  // r < 0.5
    uRe = -uRe;
    uIm = -uIm;
  }
  return {(1 - uRe) / 2, -uIm / 2};
}

// Degrees brought into [0, 360) by whole turns, then in radians.
long double reducedRadians(long double degrees) {
  // Non-finite angles skip fmod and pass through as they are.
  if (std::isfinite(degrees)) {
    degrees = std::fmod(degrees, 360.0L);
    if (degrees < 0) degrees += 360;
    // A tiny negative remainder plus 360 can round to exactly 360, so one more turn is taken off.
    if (degrees >= 360) degrees -= 360;
  }
  return degrees * kRadiansPerDegree;
}

}  // namespace

void DrawDragon2D(Session& s, long long count, Colour colour, long double scale, long double P,
                  long double Q) {
  DragonState& kept = dragonState(s);
  const long double norm = P * P + Q * Q;
  // k = 4 / lambda = 4 * conj(lambda) / |lambda|^2. For example, P = 2 and Q = 0 give k = 2. With
  // P = Q = 0, norm is 0 and z turns non-finite, which is handled after the run.
  const Complex k{4 * P / norm, -4 * Q / norm};
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  // w / 2 is integer division before it is scaled.
  const long double S = scale * (w / 2);
  PointRun run(s);
  Complex z{kept.zRe, kept.zIm};
  long long i = 0;
  run.points(count + 1, [&](const PixelTarget& picture, Random& random) {
    z = inverseStep(z, k, random);
    if (i++ > 10) {
      // Re z = 0.5 lands on the picture's centre column.
      const std::int64_t px = pixelRound(w / 2 + S * (z.re - 0.5L));
      const std::int64_t py = pixelRound(h / 2 - S * z.im);
      if (0 <= px && px < w && 0 <= py && py < h) picture.plot(px, py, colour);
    }
  });
  // A lambda of 0 or beyond the reals' range leaves no point to go on from: start afresh.
  if (!std::isfinite(z.re) || !std::isfinite(z.im)) z = {kStartRe, 0};
  kept.zRe = z.re;
  kept.zIm = z.im;
}

void DrawDragon3D(Session& s, long long count, Colour colour, long double Q, long double scale,
                  long double ox, long double oy, const ViewAngles& view) {
  DragonState& kept = dragonState(s);
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  const long double S = scale * (w / 2);
  // With Q zero the slices are reset to 1 down to -1, which keeps 1 - B^2 under the square root at
  // or near non-negative. The reset is written into the kept state and stays for later runs.
  if (Q == 0) {
    kept.sliceStart = 1.0L;
    kept.sliceEnd = -1.0L;
    kept.sliceStep = 0.1L;
  }
  const long double a = reducedRadians(view.alpha), b = reducedRadians(view.beta),
                    g = reducedRadians(view.gamma);
  const long double cosA = std::cos(a), cosB = std::cos(b), cosG = std::cos(g);
  const long double sinA = std::sin(a), sinB = std::sin(b), sinG = std::sin(g);
  PointRun run(s);
  unsigned long long running = colour;
  for (long double B = kept.sliceStart; B >= kept.sliceEnd; B -= kept.sliceStep) {
    // The new step is also kept. With the defaults 3, -3 and 0.4, the slices are about 3.0, 2.6,
    // 2.2, 1.8, 1.4, 1.0 and 0.6, and then the step is 0.1.
    if (-1 < B && B < 1) kept.sliceStep = 0.1L;
    long double D = 1, E;
    if (Q != 0) {
      D = B * B + Q * Q;
      E = -4 * Q / D;
    } else {
      E = 4 * std::sqrt(1 - B * B);
    }
    const long double H = 4 * B / D;
    Complex z{kStartRe, 0};
    long long i = 0;
    const bool finished = run.points(count + 1, [&](const PixelTarget& picture, Random& random) {
      z = inverseStep(z, {H, E}, random);
      if (i++ > 10) {
        // The third coordinate is H / 2, so each slice is drawn at its own height.
        const long double pa = H / 2, pb = z.im, pc = z.re;
        const long double X = pc * cosA + pb * cosB + pa * cosG;
        const long double Y = pc * sinA + pb * sinB + pa * sinG;
        const std::int64_t px = pixelRound((X - 0.5L) * S + w / 2 + ox);
        const std::int64_t py = pixelRound(h / 2 - Y * S + oy);
        if (0 <= px && px < w && 0 <= py && py < h)
          picture.plot(px, py, static_cast<Colour>(running));
        // The colour runs on even where the point falls off the picture, and it wraps below
        // 16777214.
        running = (running + (z.im > 0 ? 24 : 16)) % 16777214;
      }
    });
    // A click ends the whole stack, not only this slice.
    if (!finished) return;
  }
}

}  // namespace vorlane
