#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vorlane {

struct ElevationModel;
struct ProgramState;

// The record beside a fractal picture and its elevation grid: fifteen 10-byte extended reals,
// the escape-time parameter block followed by the elevation metadata. The escape-time runs
// write it beside their pictures; the 3D window reads and writes it with its models.
inline constexpr std::size_t kFractalRecordSize = 150;
using FractalRecordBytes = std::array<std::uint8_t, kFractalRecordSize>;

// The values a record carries, as they go back into the parameter block.
struct FractalRecordValues {
  long double FXMax = 0, FXMin = 0, FYMax = 0, FYMin = 0, FHQ = 0, FVP = 0;
  std::int32_t Iterations = 0, FractalColorScheme = 0, FractalResumeColumn = 0;
  std::int32_t ElevationMax = 0, ElevationMin = 0, ContourInterval = 0, ElevationColoring = 0;
  std::int32_t ElevationWidth = 0, ElevationHeight = 0;
};

// The file beside a picture: its name with the extension replaced (".RCD", ".TMP", ".BIN").
std::filesystem::path companionFile(const std::string& imageFile, const char* extension);

FractalRecordBytes encodeFractalRecord(const ProgramState& st, const ElevationModel& e);
// Decodes and checks a record for a picture `pictureWidth` wide (the picture it lies beside,
// whatever the Image Size); empty with the reason in `problem` when the bytes are not a sound
// record: a value that is no finite number, an integer beyond 32 bits, a resume column outside
// the picture, an elevation size no grid has. Other values are taken as they are.
std::optional<FractalRecordValues> decodeFractalRecord(std::span<const std::uint8_t> bytes,
                                                       int pictureWidth, std::string& problem);
// Reads and decodes the record file `file` (a regular file only); empty with the whole
// message in `problem` when it cannot be read or holds no sound record.
std::optional<FractalRecordValues> readFractalRecordFile(const std::filesystem::path& file,
                                                         int pictureWidth, std::string& problem);
// Puts the values back into the parameter block and the elevation metadata.
void applyFractalRecord(const FractalRecordValues& r, ProgramState& st, ElevationModel& e);

}  // namespace vorlane
