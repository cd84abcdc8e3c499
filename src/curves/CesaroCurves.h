#pragma once

namespace vorlane {

struct Session;

// The Cesaro family: each segment grows a right-angled (or, for Cesaro MD, a narrower) tent
// at its middle, the sign of the turn alternating from depth to depth. The level chosen is
// doubled. Each returns false when a click on the picture stopped it.
bool CesaroCurve(Session& s, int level);
bool CesaroMDCurve(Session& s, int level);
bool CesaroX2Curve(Session& s, int level);

}  // namespace vorlane
