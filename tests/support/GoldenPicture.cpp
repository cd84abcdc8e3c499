/*
 * Compares a rendered picture with its stored reference bitmap, or rewrites the reference when the
 * environment variable VORLANE_UPDATE_GOLDEN is exactly "1". The reference folder comes from the
 * macro VORLANE_GOLDEN_DIR. A rewrite uses the run-length form whenever encodeRle8Bmp gives one,
 * and a plain bitmap otherwise. A missing or unreadable reference counts as a failure, not as a
 * rewrite.
 */
#include "support/GoldenPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/BmpFile.h"
#include "support/Rle8Bitmap.h"

namespace vorlane::testing {

namespace {

namespace fs = std::filesystem;

bool updating() {
  const char* update = std::getenv("VORLANE_UPDATE_GOLDEN");
  // Any other value, such as "true" or "yes", leaves the references alone.
  return update != nullptr && std::string(update) == "1";
}

void rewrite(const fs::path& reference, const Raster& picture) {
  const std::optional<std::string> small = encodeRle8Bmp(picture);
  std::ofstream out(reference, std::ios::binary);
  out << (small ? *small : encodeBmp(picture));
  if (!out.flush()) ADD_FAILURE() << "cannot write " << reference;
}

}  // namespace

void expectGoldenPicture(const Raster& picture, const std::string& name) {
  const fs::path reference = fs::path(VORLANE_GOLDEN_DIR) / (name + ".bmp");
  if (updating()) return rewrite(reference, picture);
  Raster expected;
  const BmpReadResult read = readBmp(reference, expected);
  if (!read.ok) {
    ADD_FAILURE() << reference << ": " << read.error;
    return;
  }
  if (samePixels(expected, picture)) return;
  fs::path actualFile = reference;
  // For "scene_x.bmp" this gives "scene_x.actual.bmp", next to the reference.
  actualFile.replace_extension(".actual.bmp");
  writeBmp(actualFile, picture);
  ADD_FAILURE() << name << " differs; the picture is in " << actualFile;
}

}  // namespace vorlane::testing
