#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/Controls.h"
#include "core/Host.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/Raster.h"

namespace vorlane {

class Registry;

// Everything one run of the program holds: exactly one per program run (or per test), over
// the registry of the commands and controls it offers.
struct Session {
  Session(Host& host, const Registry& registry);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The state of one subsystem, made (value-initialised) at its first use and kept for the
  // whole run. Subsystems name their own accessor, e.g. fractalState(s).
  template <class Part>
  Part& part() {
    std::shared_ptr<void>& slot = parts_[std::type_index(typeid(Part))];
    if (!slot) slot = std::make_shared<Part>();
    return *static_cast<Part*>(slot.get());
  }

  Host& host;
  const Registry& registry;
  ProgramState state;
  Raster ImageSurface;  // the picture; its pixels may be reallocated, the object stays
  Raster BackupBitmap;
  Random random;
  Controls controls;      // every control of every window, with its default
  bool quitting = false;  // the main window is closing; loops unwind with RunAborted

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

}  // namespace vorlane
