#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/Colour.h"

namespace vorlane {

struct ProgramState;

// What the colouring of one run reads: the colour sets, the background, the scheme and
// the limit, copied when the column loop starts.
struct ColourContext {
  std::array<Colour, 16> colors16{};
  std::array<Colour, 256> colors256{};
  Colour background = 0;
  bool fractalBack = false;
  int scheme = 0;
  int limit = 0;  // Iterations
  static ColourContext from(const ProgramState& st);
};

// Remainder in 0..m-1 for any k (negative counts and saturated roundings included).
inline int wrapIndex(long long k, int m) {
  const long long r = k % m;
  return static_cast<int>(r < 0 ? r + m : r);
}

// True when (a, b) falls into the upper class of the binary decomposition.
bool decompositionUpper(long double a, long double b);

// Set family (Mandelbrot, Dragon and Phoenix Sets): count n, decomposition pair (a, b) and
// the colour of the upper class. Empty: the pixel keeps the background fill.
std::optional<Colour> setFamilyColour(const ColourContext& k, int n, long double a, long double b,
                                      Colour upper);

enum class PointKind { JuliaOrDragon, Phoenix };
// Point family (Julia, Dragon and Phoenix Points); s is x^2 + y^2 of the last round.
std::optional<Colour> pointFamilyColour(const ColourContext& k, PointKind kind, int n,
                                        long double a, long double b, long double s);
// The San Marcos colouring (scheme 6 of Dragon Points) of a pixel in `row`.
Colour sanMarcosColour(const ColourContext& k, int n, long double s, int row, int height);

// Writes a colour into a pixel of a 24-bit row as blue, green, red.
inline void putPixel(std::uint8_t* p, Colour c) {
  p[0] = static_cast<std::uint8_t>(blueOf(c));
  p[1] = static_cast<std::uint8_t>(greenOf(c));
  p[2] = static_cast<std::uint8_t>(redOf(c));
}

}  // namespace vorlane
