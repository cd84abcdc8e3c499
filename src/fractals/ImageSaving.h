#pragma once

namespace vorlane {

struct Session;

// Writes the picture to ImageFileName as a 24-bit BMP, then its record beside it
// (WriteFractalRecord). A file that cannot be written is reported; false then.
bool SaveImage(Session& s);

}  // namespace vorlane
