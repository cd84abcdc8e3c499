#include "core/NumberText.h"

namespace vorlane {

std::string intToText(long long value) { return std::to_string(value); }

}  // namespace vorlane
