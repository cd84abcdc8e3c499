#pragma once

#include <string>
#include <vector>

namespace vorlane {

struct Session;

// Draws the vista list as symbols: each object as the outline shape of its kind with its
// hatch, the texture and gradient boxes and annotations in full; file objects are never
// opened. The 256-colour set in use before is back at the end.
void gearVistaList(Session& s, const std::vector<std::string>& lines);

// The page's gear button: refuses until a ".vlz" file was loaded and the vista set up.
void DIYGearClick(Session& s);

}  // namespace vorlane
