#pragma once

#include "curves/GeneratorEngine.h"

namespace vorlane {

struct Session;

// The snowflake sweeps: generators whose sub-segments are walked reversed or mirrored as an
// orientation type says. Each returns false when a click on the picture stopped it.
bool Snow7Curve(Session& s, int level);
bool SnowHallCurve(Session& s, int level);
bool Snow13Curve(Session& s, int level);

enum class Sweep { Snow7, SnowHall, Snow13 };
// One step of a sweep at a level above the last (its orientation type handled on entry):
// fills v[0] .. v[last] and returns last.
int sweepStep(Sweep sweep, CurveTurtle& t, GeneratorStep step, CurvePoint* v);

}  // namespace vorlane
