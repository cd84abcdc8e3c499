/*
 * Gives every listed group except the chosen one index -1 and leaves the chosen group untouched.
 */
#include "mathgraphics/RadioGroups.h"

#include "core/Controls.h"

namespace vorlane {

void clearOtherGroups(Controls& controls, std::string_view chosen,
                      std::span<const char* const> groups) {
  for (const char* group : groups)
    if (chosen != group) controls.setIndex(group, -1);
}

}  // namespace vorlane
