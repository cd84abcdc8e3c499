#pragma once

namespace vorlane {

struct Session;

// Writes the elevation grid of a Mandelbrot or Julia run beside ImageFileName as ".BIN"
// (column by column, each count a 32-bit little-endian int) with progress per column, then
// releases the grid. A file that cannot be written is reported; false then.
bool WriteElevationFile(Session& s);

}  // namespace vorlane
