/*
 * Converts the Sky and Numb parameter records to and from their fixed-size byte layouts.
 * RecordWriter appends little-endian 32-bit integers, 10-byte extended values from encodeExtended
 * and zero padding to a string, and RecordReader walks a byte span with a cursor in the same
 * units. Each encode and decode pair visits the fields in one shared order: the six header
 * integers, then for Numb the five reals and six reserved bytes, then each coefficient's four map
 * values, then the four colours. The static_asserts at the end tie that order to kSkyRecordSize
 * and kNumbRecordSize.
 */
#include "ifs/SkyNumbRecords.h"

#include <utility>

#include "core/ExtendedCodec.h"

namespace vorlane {

namespace {

constexpr std::size_t kExtendedSize = 10;
// One coefficient holds the values of four maps: 4 x 10 = 40 bytes.
constexpr std::size_t kMapValuesSize = 4 * kExtendedSize;
// The Numb reserved bytes start after the 24 header bytes and the five 10-byte reals: 24 + 50 =
// 74.
constexpr std::size_t kNumbReservedAt = 74, kNumbReserved = 6;

class RecordWriter {
 public:
  explicit RecordWriter(std::size_t size) { bytes_.reserve(size); }
  void int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Low byte first, so 0x01020304 is written as the bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  void colour(Colour c) { int32(static_cast<std::int32_t>(c)); }
  void extended(long double v) {
    for (std::uint8_t b : encodeExtended(v)) bytes_.push_back(static_cast<char>(b));
  }
  void mapValues(const MapValues& values) {
    for (long double v : values) extended(v);
  }
  void zeros(std::size_t n) { bytes_.append(n, '\0'); }
  // Moves the bytes out, so each writer is taken from once.
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::int32_t int32() {
    std::uint32_t u = 0;
    // The cursor is not checked here. The decode functions take spans of exactly the record size,
    // and the static_asserts fix the layout against those sizes.
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 4;
    return static_cast<std::int32_t>(u);
  }
  Colour colour() { return static_cast<Colour>(int32()); }
  long double extended() {
    // first<kExtendedSize> takes exactly the 10 bytes that one extended value occupies.
    const long double v = decodeExtended(bytes_.subspan(at_).first<kExtendedSize>());
    at_ += kExtendedSize;
    return v;
  }
  MapValues mapValues() {
    MapValues values{};
    for (long double& v : values) v = extended();
    return values;
  }
  void skip(std::size_t n) { at_ += n; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The header order is xScale, yScale, xOffset, yOffset, horizon, iterations. readHeaderInts must
// use the same order, because the record carries no field names.
template <class Params>
void writeHeaderInts(RecordWriter& w, const Params& p) {
  for (std::int32_t v : {p.xScale, p.yScale, p.xOffset, p.yOffset, p.horizon, p.iterations})
    w.int32(v);
}

template <class Params>
void readHeaderInts(RecordReader& r, Params& p) {
  for (std::int32_t* v : {&p.xScale, &p.yScale, &p.xOffset, &p.yOffset, &p.horizon, &p.iterations})
    *v = r.int32();
}

}  // namespace

std::string encodeSkyRecord(const SkyParams& sky) {
  RecordWriter w(kSkyRecordSize);
  writeHeaderInts(w, sky);
  for (const MapValues& values : sky.maps) w.mapValues(values);
  for (Colour c : sky.colours) w.colour(c);
  return w.take();
}

SkyParams decodeSkyRecord(std::span<const std::uint8_t, kSkyRecordSize> bytes) {
  RecordReader r(bytes);
  SkyParams sky;
  readHeaderInts(r, sky);
  for (MapValues& values : sky.maps) values = r.mapValues();
  for (Colour& c : sky.colours) c = r.colour();
  return sky;
}

std::string encodeNumbRecord(const NumbParams& numb) {
  RecordWriter w(kNumbRecordSize);
  writeHeaderInts(w, numb);
  for (long double v : {numb.alpha, numb.beta, numb.gamma, numb.py, numb.qx}) w.extended(v);
  // The six reserved bytes are written as zeros, and decoding skips them without reading.
  w.zeros(kNumbReserved);
  for (const MapValues& values : numb.maps) w.mapValues(values);
  for (Colour c : numb.colours) w.colour(c);
  return w.take();
}

NumbParams decodeNumbRecord(std::span<const std::uint8_t, kNumbRecordSize> bytes) {
  RecordReader r(bytes);
  NumbParams numb;
  readHeaderInts(r, numb);
  for (long double* v : {&numb.alpha, &numb.beta, &numb.gamma, &numb.py, &numb.qx})
    *v = r.extended();
  r.skip(kNumbReserved);
  for (MapValues& values : numb.maps) values = r.mapValues();
  for (Colour& c : numb.colours) c = r.colour();
  return numb;
}

// Sky: 24 header bytes + 7 coefficients x 40 + 4 colours x 4 = 24 + 280 + 16 = 320.
static_assert(24 + SkyParams::kCoefficients * kMapValuesSize + 16 == kSkyRecordSize);
// Numb: 74 + 6 reserved + 13 coefficients x 40 + 16 = 616.
static_assert(kNumbReservedAt + kNumbReserved + NumbParams::kCoefficients * kMapValuesSize + 16 ==
              kNumbRecordSize);

}  // namespace vorlane
