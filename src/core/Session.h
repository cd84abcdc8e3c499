#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/Controls.h"
#include "core/ElevationModel.h"
#include "core/Host.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/Raster.h"

namespace vorlane {

struct ColourState;
struct FractalState;
struct MathState;

// Everything one run of the program holds: exactly one per program run (or per test).
struct Session {
  explicit Session(Host& host);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Host& host;
  ProgramState state;
  Raster ImageSurface;  // the picture; its pixels may be reallocated, the object stays
  Raster BackupBitmap;
  Random random;
  Controls controls;  // every control of every window, with its default
  ElevationModel elevation;
  std::array<std::uint8_t, 1608> settingsBuffer{};

  // State owned by one subsystem.
  std::unique_ptr<ColourState> colour;
  std::unique_ptr<FractalState> fractal;
  std::unique_ptr<MathState> math;

  int threads = 0;        // worker threads for column computation; 0: one per core
  bool quitting = false;  // the main window is closing; loops unwind with RunAborted
};

}  // namespace vorlane
