#pragma once

#include <span>
#include <string_view>

namespace vorlane {

class Controls;
class Registry;

// Keeps a page's radio groups mutually exclusive: every group but the chosen one loses its
// selection.
void clearOtherGroups(Controls& controls, std::string_view chosen,
                      std::span<const char* const> groups);

// Registers the click handler of each group (its name + "Click", captioned as the group),
// which clears the other groups. The groups' controls must be registered before.
void addExclusiveGroups(Registry& registry, std::string_view window,
                        std::span<const char* const> groups);

}  // namespace vorlane
