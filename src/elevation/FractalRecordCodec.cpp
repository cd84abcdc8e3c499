/*
 * Encodes and decodes a 150-byte record of fifteen ten-byte extended reals: six view reals, then
 * nine integers of fractal state and elevation metadata. readFractalRecordFile reads one byte past
 * a record and demands exactly 150. decodeFractalRecord then rejects non-finite values, rounds the
 * integer fields and checks the resume column and the elevation size. applyFractalRecord copies a
 * decoded record into ProgramState and ElevationModel. encodeFractalRecord's field order must
 * match the order decoding expects.
 */
#include "elevation/FractalRecordCodec.h"

#include <cmath>
#include <cstring>

#include "core/AtomicFile.h"
#include "core/ExtendedCodec.h"
#include "core/NumberText.h"
#include "core/ProgramState.h"
#include "core/RegularFile.h"
#include "core/Rounding.h"
#include "elevation/ElevationModel.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

constexpr int kFields = 15;

// Rounds a stored integer field; false when it is no 32-bit integer.
bool toInt32(long double v, std::int32_t& out) {
  // Rounds half to even (2.5 becomes 2), and checks the range after rounding.
  const std::int64_t r = roundHalfEven(v);
  if (r < INT32_MIN || r > INT32_MAX) return false;
  out = static_cast<std::int32_t>(r);
  return true;
}

// Any iteration count a run took is taken back; column 0 (nothing computed yet) fits every
// picture.
bool checkValues(const FractalRecordValues& r, int pictureWidth, std::string& problem) {
  // With an 800-column picture, columns 0..799 pass and 800 fails. Column 0 passes even for a
  // picture of width 0.
  if (r.FractalResumeColumn < 0 ||
      (r.FractalResumeColumn > 0 && r.FractalResumeColumn >= pictureWidth)) {
    problem = "a resume column (" + intToText(r.FractalResumeColumn) +
              ") outside the picture's columns 0.." + intToText(pictureWidth - 1);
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
  // An image named "pic.bmp" with extension ".BIN" gives "pic.BIN".
  return fs::path(imageFile).replace_extension(extension);
}

FractalRecordBytes encodeFractalRecord(const ProgramState& st, const ElevationModel& e) {
  using L = long double;
  // This order is the record's layout; decodeFractalRecord reads the fields back in the same
  // order.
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
    // Field i goes at byte 10 * i.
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
    // Takes the ten bytes of field i, at offset 10 * i.
    v[i] = decodeExtended(bytes.subspan(static_cast<std::size_t>(i) * 10).first<10>());
    // This applies to all fields, the six reals included, and it stops at the first bad field.
    if (!std::isfinite(v[i])) {
      problem = "a value that is not a finite number (field " + intToText(i + 1) + ")";
      return std::nullopt;
    }
  }
  // The six reals in their stored order; the integers follow below.
  FractalRecordValues r{v[0], v[1], v[2], v[3], v[4], v[5]};
  std::int32_t* ints[] = {&r.Iterations,        &r.FractalColorScheme, &r.FractalResumeColumn,
                          &r.ElevationMax,      &r.ElevationMin,       &r.ContourInterval,
                          &r.ElevationColoring, &r.ElevationWidth,     &r.ElevationHeight};
  // Fields 7..15 go, in stored order, to the pointers above. The problem text numbers the fields
  // from 1.
  for (int i = 0; i < 9; ++i) {
    if (!toInt32(v[6 + i], *ints[i])) {
      problem = "a value beyond the 32-bit integers (field " + intToText(7 + i) + ")";
      return std::nullopt;
    }
  }
  // Runs only after every field has decoded; its message stays in `problem`.
  if (!checkValues(r, pictureWidth, problem)) return std::nullopt;
  return r;
}

std::optional<FractalRecordValues> readFractalRecordFile(const fs::path& file, int pictureWidth,
                                                         std::string& problem) {
  // One byte more than a record, so that a longer file shows as one; regular files only.
  const ReadResult read = readRegularFile(file, kFractalRecordSize + 1);
  if (!read.ok) {
    problem = fileErrorText(file, read.error);
    return std::nullopt;
  }
  // Names the byte count when the file is short; a longer file only reports more bytes, since
  // reading stopped at 151.
  if (read.bytes.size() != kFractalRecordSize) {
    problem = file.string() + " is not a fractal record: " +
              (read.bytes.size() < kFractalRecordSize ? std::to_string(read.bytes.size()) + " bytes"
                                                      : std::string("more bytes")) +
              " instead of 150.";
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(read.bytes.data());
  auto values = decodeFractalRecord({data, read.bytes.size()}, pictureWidth, problem);
  if (!values)
    problem = file.string() + " is not a sound fractal record: it holds " + problem + ".";
  return values;
}

// Checks nothing here and copies the fields as given; the checks belong to decodeFractalRecord.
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
