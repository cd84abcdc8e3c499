#pragma once

#include <optional>

#include "core/Colour.h"

namespace vorlane {

struct ColourContext;
struct Session;

// Where Newton's method settled: the last point and the number of steps taken.
struct NewtonOutcome {
  int n;
  long double x, y;
};
// z^3 - 1 in 8-byte doubles; settled when a step repeats its point exactly.
NewtonOutcome lobsterOrbit(double x, double y, int limit);
// z^3 - 2z - 5 in extended reals; settled when a step's point, rounded to 4-byte floats,
// repeats.
NewtonOutcome newtonOrbit(long double x, long double y, int limit);

enum class NewtonKind { Lobster, Newton };
// The basin colouring of both Newton generators; empty: the pixel keeps the background.
std::optional<Colour> newtonColour(const ColourContext& k, NewtonKind kind, const NewtonOutcome& o);

// "z^3-1 = 0" and "z^3-2z-5=0".
void LobsterSetsClick(Session& s);
void NewtonSetsClick(Session& s);

}  // namespace vorlane
