/*
 * Turns an iteration result into a colour. ColourContext::from copies the palettes and settings
 * once per run. The set, point and San Marcos functions then choose per pixel by scheme, sharing a
 * rotation through Colors16, Colors256 or both, and the binary decomposition of scheme 3. An empty
 * result means the scheme draws nothing.
 */
#include "fractals/Colouring.h"

#include <cmath>

#include "core/ProgramState.h"
#include "core/Rounding.h"

namespace vorlane {

namespace {

// Colors16[1 + (round(14 s) mod 14)]: the interior shading of the point family.
Colour interiorShade(const ColourContext& k, long double s) {
  // s 0.5 gives round(7) = 7 and entry 8; s 1 gives 14, wrapped to 0, and entry 1.
  return k.colors16[1 + wrapIndex(rnd(14 * s), 14)];
}

// Schemes 0 to 2 of both families once the "Fractal Back" case is settled.
Colour rotatingColour(const ColourContext& k, int n) {
  switch (k.scheme) {
    case 0:
      return k.colors16[wrapIndex(n, 16)];
    case 1:
      return k.colors256[wrapIndex(n, 256)];
    default:
      // For scheme 2, n 17 takes Colors16[1] and n 18 takes Colors256[18].
      return n % 2 != 0 ? k.colors16[wrapIndex(n, 16)] : k.colors256[wrapIndex(n, 256)];
  }
}

}  // namespace

ColourContext ColourContext::from(const ProgramState& st) {
  ColourContext k;
  for (int i = 0; i < 16; ++i) k.colors16[i] = st.Colors16.entry(i);
  for (int i = 0; i < 256; ++i) k.colors256[i] = st.Colors256.entry(i);
  k.background = st.BackgroundColor;
  k.fractalBack = st.FractalBack != 0;
  k.scheme = st.FractalColorScheme;
  k.limit = st.Iterations;
  return k;
}

// The decomposition's half turn, written 3.14159625: not pi (3.14159265...) on purpose, the
// pictures are drawn with this value.
constexpr long double kDecompositionHalfTurn = 3.14159625L;

bool decompositionUpper(long double a, long double b) {
  // Returning here avoids dividing by a zero a. Traced through the quadrants, the result is true
  // exactly when a is 0 or b is not negative: a -1, b -1 gives about 0.785 + 3.1416 = 3.93, past
  // the half turn.
  if (a == 0) return true;
  long double theta = std::atan(std::fabs(b) / std::fabs(a));
  if (a < 0 && b >= 0) theta = theta + 1.5707963L;
  if (a < 0 && b < 0) theta = theta + kDecompositionHalfTurn;
  if (a > 0 && b < 0) theta = theta + 4.7123889L;
  return 0 <= theta && theta <= kDecompositionHalfTurn;
}

std::optional<Colour> setFamilyColour(const ColourContext& k, int n, long double a, long double b,
                                      Colour upper) {
  if (k.scheme < 0 || k.scheme > 3) return std::nullopt;
  if (k.scheme == 3) return decompositionUpper(a, b) ? upper : k.background;
  // The set family gives the background to points that reached the limit; the point family gives
  // it to the escaped ones.
  if (n == k.limit && k.fractalBack) return k.background;
  return rotatingColour(k, n);
}

std::optional<Colour> pointFamilyColour(const ColourContext& k, PointKind kind, int n,
                                        long double a, long double b, long double s) {
  const bool escaped = n < k.limit;
  switch (k.scheme) {
    case 0:
      // Phoenix points in scheme 0 use the rotation below instead.
      if (kind == PointKind::Phoenix) break;
      if (escaped) return k.fractalBack ? k.background : k.colors16[0];
      return interiorShade(k, s);
    case 1:
    case 2:
      break;
    case 3:
      return decompositionUpper(a, b) ? k.colors256[255] : k.background;
    case 4:
      if (escaped && k.fractalBack) return k.background;
      return interiorShade(k, s);
    default:
      return std::nullopt;
  }
  if (escaped && k.fractalBack) return k.background;
  return rotatingColour(k, n);
}

Colour sanMarcosColour(const ColourContext& k, int n, long double s, int row, int height) {
  // Escaped points take entry 0 and the others 1 to 6; s 0.05 gives round(5) and entry 6. The top
  // half of the rows adds 8.
  int index = n < k.limit ? 0 : 1 + wrapIndex(rnd(100 * s), 6);
  if (row < height / 2) index += 8;
  return k.colors16[index];
}

}  // namespace vorlane
