#include "fractals/FractalRecord.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/ErrorReport.h"
#include "core/ExtendedCodec.h"
#include "core/NumberText.h"
#include "core/PictureLimits.h"
#include "core/RegularFile.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "fractals/FractalCallers.h"
#include "fractals/FractalLog.h"
#include "fractals/FractalState.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

constexpr int kFields = 15;

// Rounds a stored integer field; false when it is no 32-bit integer.
bool toInt32(long double v, std::int32_t& out) {
  const std::int64_t r = roundHalfEven(v);
  if (r < INT32_MIN || r > INT32_MAX) return false;
  out = static_cast<std::int32_t>(r);
  return true;
}

// An elevation grid is at most as large as a picture; an empty one has a side of 0.
bool elevationSizeSound(std::int32_t width, std::int32_t height) {
  if (width < 0 || height < 0) return false;
  return width == 0 || height == 0 || pictureSizeAllowed(width, height);
}

bool checkValues(const FractalRecordValues& r, int pictureWidth, std::string& problem) {
  // Column 0 (nothing computed yet) fits every picture.
  if (r.FractalResumeColumn < 0 ||
      (r.FractalResumeColumn > 0 && r.FractalResumeColumn >= pictureWidth)) {
    problem = "a resume column (" + intToText(r.FractalResumeColumn) +
              ") outside the picture's columns 0.." + intToText(pictureWidth - 1);
  } else if (!elevationSizeSound(r.ElevationWidth, r.ElevationHeight)) {
    problem = "an impossible elevation size (" + intToText(r.ElevationWidth) + " x " +
              intToText(r.ElevationHeight) + ")";
  } else {
    return true;
  }
  return false;
}

void apply(const FractalRecordValues& r, ProgramState& st, ElevationModel& e) {
  st.FXMax = r.FXMax;
  st.FXMin = r.FXMin;
  st.FYMax = r.FYMax;
  st.FYMin = r.FYMin;
  st.FHQ = r.FHQ;
  st.FVP = r.FVP;
  st.Iterations = r.Iterations;
  st.FractalColorScheme = r.FractalColorScheme;
  st.FractalResumeColumn = r.FractalResumeColumn;
  e.ElevationMax = r.ElevationMax;
  e.ElevationMin = r.ElevationMin;
  e.ContourInterval = r.ContourInterval;
  e.ElevationColoring = r.ElevationColoring;
  e.ElevationWidth = r.ElevationWidth;
  e.ElevationHeight = r.ElevationHeight;
}

// Reads a whole record file; empty with the reason when it cannot be read.
std::optional<std::string> readRecordFile(const fs::path& file, std::string& problem) {
  // One byte more than a record, so that a longer file shows as one.
  ReadResult read = readRegularFile(file, kFractalRecordSize + 1);
  if (!read.ok) {
    problem = fileErrorText(file, read.error);
    return std::nullopt;
  }
  if (read.bytes.size() != kFractalRecordSize) {
    problem = file.string() + " is not a fractal record: " +
              (read.bytes.size() < kFractalRecordSize ? std::to_string(read.bytes.size()) + " bytes"
                                                      : std::string("more bytes")) +
              " instead of 150.";
    return std::nullopt;
  }
  return std::move(read.bytes);
}

// The width of the picture a record was opened with: the full picture when zoomed.
int pictureWidth(const Session& s) {
  return s.state.ZoomActive ? s.BackupBitmap.width() : s.ImageSurface.width();
}

bool readRecordInto(Session& s, const fs::path& file) {
  std::string problem;
  const auto bytes = readRecordFile(file, problem);
  std::optional<FractalRecordValues> values;
  if (bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    values = decodeFractalRecord({data, bytes->size()}, pictureWidth(s), problem);
    if (!values)
      problem = file.string() + " is not a sound fractal record: it holds " + problem + ".";
  }
  if (!values) {
    generalErrorReport(s.host, problem);
    return false;
  }
  apply(*values, s.state, elevationModel(s));
  return true;
}

}  // namespace

fs::path companionFile(const std::string& imageFile, const char* extension) {
  return fs::path(imageFile).replace_extension(extension);
}

FractalRecordBytes encodeFractalRecord(const ProgramState& st, const ElevationModel& e) {
  using L = long double;
  const L values[kFields] = {st.FXMax,
                             st.FXMin,
                             st.FYMax,
                             st.FYMin,
                             st.FHQ,
                             st.FVP,
                             L(st.Iterations),
                             L(st.FractalColorScheme),
                             L(st.FractalResumeColumn),
                             L(e.ElevationMax),
                             L(e.ElevationMin),
                             L(e.ContourInterval),
                             L(e.ElevationColoring),
                             L(e.ElevationWidth),
                             L(e.ElevationHeight)};
  FractalRecordBytes bytes{};
  for (int i = 0; i < kFields; ++i) {
    const ExtendedBytes field = encodeExtended(values[i]);
    std::memcpy(bytes.data() + i * 10, field.data(), field.size());
  }
  return bytes;
}

std::optional<FractalRecordValues> decodeFractalRecord(std::span<const std::uint8_t> bytes,
                                                       int pictureWidth, std::string& problem) {
  if (bytes.size() != kFractalRecordSize) {
    problem = intToText(static_cast<long long>(bytes.size())) + " bytes instead of 150";
    return std::nullopt;
  }
  long double v[kFields];
  for (int i = 0; i < kFields; ++i) {
    v[i] = decodeExtended(bytes.subspan(static_cast<std::size_t>(i) * 10).first<10>());
    if (!std::isfinite(v[i])) {
      problem = "a value that is not a finite number (field " + intToText(i + 1) + ")";
      return std::nullopt;
    }
  }
  FractalRecordValues r{v[0], v[1], v[2], v[3], v[4], v[5]};
  std::int32_t* ints[] = {&r.Iterations,        &r.FractalColorScheme, &r.FractalResumeColumn,
                          &r.ElevationMax,      &r.ElevationMin,       &r.ContourInterval,
                          &r.ElevationColoring, &r.ElevationWidth,     &r.ElevationHeight};
  for (int i = 0; i < 9; ++i) {
    if (!toInt32(v[6 + i], *ints[i])) {
      problem = "a value beyond the 32-bit integers (field " + intToText(7 + i) + ")";
      return std::nullopt;
    }
  }
  if (!checkValues(r, pictureWidth, problem)) return std::nullopt;
  return r;
}

bool WriteFractalRecord(Session& s) {
  const char* extension = fractalState(s).FractalKeyStop == 1 ? ".TMP" : ".RCD";
  const fs::path file = companionFile(s.state.ImageFileName, extension);
  const FractalRecordBytes bytes = encodeFractalRecord(s.state, elevationModel(s));
  const WriteResult written = writeWholeFile(
      file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written.ok) {
    generalErrorReport(s.host, fileErrorText(file, written.error));
    return false;
  }
  recordWritten(s);
  return true;
}

void recordWritten(Session& s) {
  s.state.FractalCaller = kFileWriteCaller;
  LogFractalState(s);
}

bool ReadFractalRecord(Session& s) {
  const fs::path record = companionFile(s.state.ImageFileName, ".RCD");
  const fs::path temp = companionFile(s.state.ImageFileName, ".TMP");
  std::error_code ec;
  if (fs::exists(record, ec)) {
    if (!readRecordInto(s, record)) return false;
  } else if (fs::exists(temp, ec)) {
    if (!readRecordInto(s, temp)) return false;
    if (!fs::remove(temp, ec) && ec) {
      generalErrorReport(s.host, fileErrorText(temp, ec.message()));
      return false;
    }
  } else {
    s.host.message("HELP on the TMP file\r\nUnable to find Image Record files ?!?",
                   "uk File Error");
  }
  s.state.FractalCaller = kFileLoaderCaller;
  LogFractalState(s);
  return true;
}

}  // namespace vorlane
