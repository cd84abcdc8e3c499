#pragma once

namespace vorlane {

struct Session;

// The Von Koch family of the Curves page: each replaces every side of its polygon by a scaled
// copy of its generator, level times. `level` 0 runs the automatic series, 1..8 one level.
// Each returns false when a click on the picture stopped it.
bool VonKoch3Curve(Session& s, int level);
bool VonKoch8Curve(Session& s, int level);
bool KochHex8Curve(Session& s, int level);
bool VonKoch18Curve(Session& s, int level);
bool VonKoch32Curve(Session& s, int level);
bool VonKoch50Curve(Session& s, int level);
bool SnowflakeCurve(Session& s, int level);
bool GosperCurve(Session& s, int level);

}  // namespace vorlane
