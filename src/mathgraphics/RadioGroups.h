#pragma once

#include <span>
#include <string_view>

namespace vorlane {

class Controls;

// Keeps a page's radio groups mutually exclusive: every group but the chosen one loses its
// selection.
void clearOtherGroups(Controls& controls, std::string_view chosen,
                      std::span<const char* const> groups);

}  // namespace vorlane
