#pragma once

#include <string>

#include "cli/Script.h"

namespace vorlane {

// The action of an option that takes a value (--set, --drag, --size, ...); empty with an
// error text when the option is unknown or its value does not parse.
Script::Action makeValueAction(const std::string& option, const std::string& value,
                               std::string& error);
// Every handler with its caption and every control with its default.
std::string listRegistry();

}  // namespace vorlane
