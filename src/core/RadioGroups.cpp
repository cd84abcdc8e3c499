/*
 * Makes a set of radio groups exclusive: each group gets a click handler that resets the index of
 * every other group in the set to -1 and leaves the clicked group's own selection alone.
 */
#include "core/RadioGroups.h"

#include <string>
#include <vector>

#include "core/Controls.h"
#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

void clearOtherGroups(Controls& controls, std::string_view chosen,
                      std::span<const char* const> groups) {
  // The string_view comparison is by content, so only the clicked group keeps its index.
  for (const char* group : groups)
    if (chosen != group) controls.setIndex(group, -1);
}

void addExclusiveGroups(Registry& registry, std::string_view window,
                        std::span<const char* const> groups) {
  // The span does not own its pointers, so each handler keeps its own vector copy of the list.
  const std::vector<const char*> all(groups.begin(), groups.end());
  for (const char* group : groups) {
    // A group without a registered control gets an empty caption. Registering the same group twice
    // throws from addHandler, because the handler name repeats.
    const ControlDef* def = registry.control(group);
    registry.addHandler(
        {.name = std::string(group) + "Click",
         .caption = def != nullptr ? def->caption : std::string(),
         .window = std::string(window),
         .run = [group, all](Session& s) { clearOtherGroups(s.controls, group, all); }});
  }
}

}  // namespace vorlane
