#include "elevation/FractalRecordCodec.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/ExtendedCodec.h"
#include "core/NumberText.h"
#include "core/ProgramState.h"
#include "core/Rounding.h"
#include "elevation/ElevationModel.h"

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

bool checkValues(const FractalRecordValues& r, int imageWidth, std::string& problem) {
  if (r.Iterations < 0) {
    problem = "a negative iteration count (" + intToText(r.Iterations) + ")";
  } else if (r.FractalResumeColumn < 0 || r.FractalResumeColumn >= imageWidth) {
    problem = "a resume column (" + intToText(r.FractalResumeColumn) +
              ") outside the picture's columns 0.." + intToText(imageWidth - 1);
  } else if (!ElevationModel::possibleSize(r.ElevationWidth, r.ElevationHeight)) {
    problem = "an impossible elevation size (" + intToText(r.ElevationWidth) + " x " +
              intToText(r.ElevationHeight) + ")";
  } else {
    return true;
  }
  return false;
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
                                                       int imageWidth, std::string& problem) {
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
  if (!checkValues(r, imageWidth, problem)) return std::nullopt;
  return r;
}

std::optional<FractalRecordValues> readFractalRecordFile(const fs::path& file, int imageWidth,
                                                         std::string& problem) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    problem = file.string() + ": " + ec.message();
    return std::nullopt;
  }
  if (size != kFractalRecordSize) {
    problem = file.string() + " is not a fractal record: " + std::to_string(size) +
              " bytes instead of 150.";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(kFractalRecordSize);
  std::ifstream in(file, std::ios::binary);
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), kFractalRecordSize)) {
    problem = file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  auto values = decodeFractalRecord(bytes, imageWidth, problem);
  if (!values)
    problem = file.string() + " is not a sound fractal record: it holds " + problem + ".";
  return values;
}

void applyFractalRecord(const FractalRecordValues& r, ProgramState& st, ElevationModel& e) {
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

}  // namespace vorlane
