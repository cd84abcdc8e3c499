#pragma once

namespace vorlane {

struct Session;

// The Sierpinski gasket of nested triangles and the Sierpinski box of nested squares, in
// picture pixels. Each returns false when a click on the picture stopped it.
bool SierGasketCurve(Session& s, int level);
bool SierBoxCurve(Session& s, int level);

}  // namespace vorlane
