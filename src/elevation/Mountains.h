#pragma once

#include <array>
#include <cstdint>

#include "core/Session.h"

namespace vorlane {

// The rows of a mountain type and the depth between them.
struct MountainType {
  int rows;
  long double step;
};
// "Quick 48", "Slow 120", "Stalled 480".
inline constexpr std::array<MountainType, 3> kMountainTypes{{{48, 5.0L}, {120, 2.5L}, {480, 1.0L}}};

// What the mountains keep for the run.
struct MountainState {
  std::uint8_t SavingMountains = 0;  // 1 while a Save generates
  int threads = 0;                   // workers for the heights; 0: one per core
  // The window values "Set up Canvas" reads back from X, Y, Zx and Zy.
  std::int32_t X = 0, Y = 0, Zx = 640, Zy = 480;
};

inline MountainState& mountainState(Session& s) {
  return s.part<MountainState>();
}

// The generation of a model type: types 0..2 a fractal mountain of roughness r and range d,
// type 3 a random-walk relief, any other nothing. While a Save runs (SavingMountains) the grid
// held is first written as the model's ".BIN"; false when that failed (it was reported) and
// nothing was generated.
bool MountainGeneration(Session& s, std::int32_t type, long double r, long double d);

}  // namespace vorlane
