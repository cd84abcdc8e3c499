#pragma once

#include <optional>
#include <string>

namespace vorlane {

// The names of the pictures written at every wait for a click (--every-view): a pattern with
// exactly one decimal conversion of the view number, "%d" with an optional 0 flag and width
// ("%02d", "%5d"), and "%%" for a percent sign. Anything else is refused, so no pattern can
// read what is not there.
//
//   viewName("view%02d.bmp", 3)  -> "view03.bmp"
//   viewName("a%%b%d.bmp", 12)   -> "a%b12.bmp"
//   viewName("view%s.bmp", 1)    -> nullopt
//   viewName("view.bmp", 1)      -> nullopt (no number: every view would overwrite the last)
std::optional<std::string> viewName(const std::string& pattern, int view);

}  // namespace vorlane
