#pragma once

#include <cstdint>
#include <filesystem>

#include "core/Session.h"

namespace vorlane {

// Flags of the escape-time subsystem that live for the whole run.
struct FractalState {
  std::uint8_t FractalKeyStop = 0;
  std::uint8_t JuliaBaseRequest = 0;
  std::uint8_t SanMarcosRequest = 0;
  std::uint8_t MandelElevationOn = 0;
  std::uint8_t JuliaElevationOn = 0;
  // Sum of the pixels' counts over the columns the last run computed (for measurements).
  long long lastRunCountSum = 0;
  int threads = 0;     // worker threads for column computation; 0: one per core
  int runsActive = 0;  // escape-time runs in progress (a command served during a run may start one)
  // The picture file last opened (absolute): no automatic save of a run ever replaces it.
  std::filesystem::path openedPicture;
};

inline FractalState& fractalState(Session& s) {
  return s.part<FractalState>();
}

}  // namespace vorlane
