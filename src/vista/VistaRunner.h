#pragma once

#include <string>
#include <vector>

namespace vorlane {

struct Session;

// Draws the vista list onto the picture, block by block in list order, over what the
// picture shows; a click on the picture ends the run. The 256-colour set in use before the
// run is back at its end (not after an Annotation whose font file failed).
void runVistaList(Session& s, const std::vector<std::string>& lines);

// The page's run button: refuses until the vista is set up, then runs the list.
void DIYRunClick(Session& s);

}  // namespace vorlane
