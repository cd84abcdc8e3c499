/*
 * Reads the system clock as the local hour, minute and second plus the millisecond.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace vorlane {

TimeOfDay SystemClock::now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  // to_time_t drops the fraction of a second, so milliseconds come from the epoch count modulo
  // 1000.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms)};
}

}  // namespace vorlane
