#pragma once

namespace vorlane {

struct Session;

// Writes the elevation grid of a Mandelbrot or Julia run beside ImageFileName as ".BIN"
// (column by column, each count a 32-bit little-endian int) with progress per column, then
// releases the grid. The file is written whole through a temporary file, so a failure leaves
// an earlier file of that name as it was; the failure is reported by name; false then.
bool WriteElevationFile(Session& s);

}  // namespace vorlane
