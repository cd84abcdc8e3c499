#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Session.h"

namespace vorlane {

// State that a module keeps per Session when Session has no member for it: one T per Session,
// made on first use and released with the Session. The slot's owner rides on a listener of
// the Session's controls, which go when the Session goes, so a later Session at the same
// address starts with a fresh T. All on the user-interface thread.
template <typename T>
T& sessionSlot(Session& s) {
  static std::map<const Session*, std::weak_ptr<T>> slots;
  if (auto held = slots[&s].lock()) return *held;
  std::erase_if(slots, [](const auto& slot) { return slot.second.expired(); });
  auto fresh = std::make_shared<T>();
  s.controls.subscribe([owner = fresh](const std::string&) {});
  slots[&s] = fresh;
  return *fresh;
}

}  // namespace vorlane
