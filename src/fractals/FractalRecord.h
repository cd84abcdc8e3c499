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
// Decodes and checks a record for a picture `pictureWidth` wide (the picture it lies beside,
// whatever the Image Size); empty with the reason in `problem` when the bytes are not a sound
// record: a value that is no finite number, an integer beyond 32 bits, a resume column outside
// the picture, an elevation size no picture has. Other values are taken as they are.
std::optional<FractalRecordValues> decodeFractalRecord(std::span<const std::uint8_t> bytes,
                                                       int pictureWidth, std::string& problem);

// Writes the record beside ImageFileName (".TMP" after a stop by key, else ".RCD"), then
// recordWritten. A write failure is reported with the file's name; false then.
bool WriteFractalRecord(Session& s);
// What follows a written record: FractalCaller kFileWriteCaller and LogFractalState.
void recordWritten(Session& s);
// Reads the ".RCD" beside ImageFileName, else the ".TMP" (then deleted), else tells that none
// was found; then FractalCaller kFileLoaderCaller and LogFractalState. A file that cannot be
// read (a FIFO, device or folder included) or holds no sound record is reported, the parameter
// block stays as it was and false is returned.
bool ReadFractalRecord(Session& s);

}  // namespace vorlane
