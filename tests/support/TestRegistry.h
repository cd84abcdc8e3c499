#pragma once

#include "core/Registry.h"

namespace vorlane::testing {

// The registry of just the given modules, built once per list: an engine test's session
// carries the controls and commands of what it tests and nothing else.
template <void (*... Modules)(Registry&)>
const Registry& registryOf() {
  static const Registry registry = [] {
    Registry r;
    (Modules(r), ...);
    return r;
  }();
  return registry;
}

}  // namespace vorlane::testing
