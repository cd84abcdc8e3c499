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
struct Session;

// The record beside a fractal picture: fifteen 10-byte extended reals.
inline constexpr std::size_t kFractalRecordSize = 150;
using FractalRecordBytes = std::array<std::uint8_t, kFractalRecordSize>;

// The values a record carries, as they go back into the parameter block.
struct FractalRecordValues {
  long double FXMax = 0, FXMin = 0, FYMax = 0, FYMin = 0, FHQ = 0, FVP = 0;
  std::int32_t Iterations = 0, FractalColorScheme = 0, FractalResumeColumn = 0;
  std::int32_t ElevationMax = 0, ElevationMin = 0, ContourInterval = 0, ElevationColoring = 0;
  std::int32_t ElevationWidth = 0, ElevationHeight = 0;
};

// The record file of a picture: its name with the extension replaced (".RCD", ".TMP").
std::filesystem::path companionFile(const std::string& imageFile, const char* extension);

FractalRecordBytes encodeFractalRecord(const ProgramState& st, const ElevationModel& e);
// Decodes and checks a record for a picture `imageWidth` wide; empty with the reason in
// `problem` when the bytes are not a sound record.
std::optional<FractalRecordValues> decodeFractalRecord(std::span<const std::uint8_t> bytes,
                                                       int imageWidth, std::string& problem);

// Writes the record beside ImageFileName (".TMP" after a stop by key, else ".RCD"), then
// FractalCaller kFileWriteCaller and LogFractalState. A write failure is reported; false then.
bool WriteFractalRecord(Session& s);
// Reads the ".RCD" beside ImageFileName, else the ".TMP" (then deleted), else tells that none
// was found; then FractalCaller kFileLoaderCaller and LogFractalState. A file that cannot be read
// or holds no sound record is reported, the parameter block stays as it was and false is returned.
bool ReadFractalRecord(Session& s);

}  // namespace vorlane
