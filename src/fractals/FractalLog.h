#pragma once

#include <string>

namespace vorlane {

struct Session;

// The Recorder page's label for a FractalCaller code.
std::string callerLabel(int caller);
// Appends the parameter block to the Recorder memo under the caller's label and, for the
// generator codes, refreshes the generator page's controls from the block.
void LogFractalState(Session& s);

}  // namespace vorlane
