#pragma once

#include <string>

#include "core/Raster.h"

namespace vorlane::testing {

// Compares a picture, pixel by pixel, with its reference tests/golden/NAME.bmp and adds a
// test failure when they differ, writing the picture beside the reference as
// NAME.actual.bmp. With VORLANE_UPDATE_GOLDEN=1 the reference is rewritten instead: an 8-bit
// run-length encoded bitmap when the picture has at most 256 colours, a plain one otherwise.
//   expectGoldenPicture(s.ImageSurface, "ifs_tree");  // compares with tests/golden/ifs_tree.bmp
void expectGoldenPicture(const Raster& picture, const std::string& name);

}  // namespace vorlane::testing
