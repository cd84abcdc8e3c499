#pragma once

#include <optional>
#include <string>

#include "core/Raster.h"

namespace vorlane::testing {

// The picture as an 8-bit run-length encoded Windows bitmap (BI_RLE8), which the program's
// own reader decodes: the reference pictures of the function systems are mostly background,
// so they take a few kilobytes. Nothing for a picture of more than 256 colours.
std::optional<std::string> encodeRle8Bmp(const Raster& picture);

}  // namespace vorlane::testing
