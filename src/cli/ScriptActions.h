#pragma once

#include <string>

#include "cli/Script.h"

namespace vorlane {

// The action of an option that takes a value (--set, --drag, --size, ...); empty with an
// error text when the option is unknown or its value does not parse.
Script::Action makeValueAction(const std::string& option, const std::string& value,
                               std::string& error);
// The action that runs a handler; empty with an error text when the handler is unknown or not
// in this version.
Script::Action makeHandlerAction(const std::string& name, std::string& error);
// Every handler with its caption and every control with its default.
std::string listRegistry();

}  // namespace vorlane
