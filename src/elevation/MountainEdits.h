#pragma once

#include <cstdint>
#include <optional>

namespace vorlane {

struct Session;

// The Mtns page's edits as Display and Save read them.
struct MountainEdits {
  std::int32_t X = 0, Y = 0, Zx = 0, Zy = 0, i = 0, h = 0;
  long double r = 0, d = 0;
};

// Reads X, Y, Zx, Zy, i, h and r, d, reporting each bad number through Codefx; empty when
// one of X, Y, i, h, r, d did not convert (Zx and Zy do not hold the run back).
std::optional<MountainEdits> readMountainEdits(Session& s);

}  // namespace vorlane
