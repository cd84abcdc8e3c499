#pragma once

#include <functional>
#include <string_view>

namespace vorlane {

struct Session;

// The one way into the engine from the windows and the command line. Whatever a command
// throws ends that command only: the end of the program (RunAborted) unwinds quietly, memory
// that cannot be had and any other failure are reported with the general error report, and
// the program goes on.
//
// Runs a registered handler; false when it is unknown or not in this version.
bool runHandler(Session& session, std::string_view name);
// Runs any other command (a mouse action on the picture, a key, a command-line action).
void runGuarded(Session& session, const std::function<void()>& command);

}  // namespace vorlane
