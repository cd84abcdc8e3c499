#pragma once

#include <cstdint>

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
};

}  // namespace vorlane
