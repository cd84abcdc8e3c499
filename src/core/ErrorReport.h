#pragma once

#include <string_view>

#include "core/Host.h"

namespace vorlane {

// The program's general error report: the system's text of a failed operation in a message
// box under the program's title.
inline void generalErrorReport(Host& host, std::string_view text) {
  host.failure(text, kProgramCaption);
}

}  // namespace vorlane
