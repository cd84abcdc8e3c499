#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/AtomicFile.h"
#include "elevation/ElevationModel.h"

namespace vorlane {

struct Session;

// The model file (".vlm"): nineteen text lines, one value each, ended by CR LF: the model
// type, the ".BIN" path, maximum, minimum, contour interval, colour option, width, height,
// then X, Y, Zx, Zy, r, d, g, h, i, k and the view kind.
inline constexpr int kModelFileLines = 19;
using ModelFileLines = std::array<std::string, kModelFileLines>;

// The values of a model file.
struct ModelFileValues {
  std::int32_t ElevationModelType = 0;
  std::string ElevationFileName;
  std::int32_t ElevationMax = 0, ElevationMin = 0, ContourInterval = 0, ElevationColoring = 0;
  std::int32_t ElevationWidth = 0, ElevationHeight = 0;
  ModelViewParameters view;
  std::int32_t viewKind = 0;
};

WriteResult writeModelFile(const std::filesystem::path& file, const ModelFileLines& lines);
// The first nineteen lines of a model file (CR LF or LF); empty with the message in `problem`
// when the file cannot be read, is not a text file of a model's size or has fewer lines.
std::optional<ModelFileLines> readModelFileLines(const std::filesystem::path& file,
                                                 std::string& problem);
// Converts the lines; a number that does not convert is reported through Codefx with the
// line's text and takes the value the conversion gives.
ModelFileValues convertModelFile(Session& s, const ModelFileLines& lines);

}  // namespace vorlane
