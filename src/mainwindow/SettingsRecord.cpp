/*
 * Reads and writes little-endian 32-bit integers and length-prefixed strings at fixed offsets of
 * the settings record, checking first that each field lies inside the record. Signed values pass
 * through the unsigned routines with their bits unchanged.
 */
#include "mainwindow/SettingsRecord.h"

#include <algorithm>
#include <stdexcept>

namespace vorlane {

namespace {

// Offsets come from the layout table; a field past the record is a programming error.
void checkField(std::size_t offset, std::size_t size) {
  // Example: the program path at 1348 with capacity 255 spans 1348 to 1603, just before AutoSave
  // at 1604.
  if (offset + size > kSettingsRecordSize) throw std::out_of_range("settings field past record");
}

}  // namespace

void putUInt32(SettingsRecord& record, std::size_t offset, std::uint32_t value) {
  checkField(offset, 4);
  // The least significant byte is written first; 0x11223344 is stored as 44 33 22 11.
  for (std::size_t i = 0; i < 4; ++i)
    record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void putInt32(SettingsRecord& record, std::size_t offset, std::int32_t value) {
  // The bits are kept: -1 is stored as FF FF FF FF.
  putUInt32(record, offset, static_cast<std::uint32_t>(value));
}

std::uint32_t getUInt32(const SettingsRecord& record, std::size_t offset) {
  checkField(offset, 4);
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(record[offset + i]) << (8 * i);
  return value;
}

std::int32_t getInt32(const SettingsRecord& record, std::size_t offset) {
  return static_cast<std::int32_t>(getUInt32(record, offset));
}

void putShortString(SettingsRecord& record, std::size_t offset, std::size_t capacity,
                    std::string_view text) {
  // The text is cut to capacity; a 300-character path keeps its first 255, so the length always
  // fits the single byte.
  const std::size_t length = std::min(text.size(), capacity);
  checkField(offset, capacity + 1);
  // The whole field is zeroed first, so no trace of a longer earlier string is left.
  std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(offset), capacity + 1, 0);
  record[offset] = static_cast<std::uint8_t>(length);
  std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

std::string getShortString(const SettingsRecord& record, std::size_t offset, std::size_t capacity) {
  checkField(offset, capacity + 1);
  // An oversized length byte is capped: with the notice's capacity of 33, a length byte of 200
  // reads 33 characters.
  const std::size_t length = std::min<std::size_t>(record[offset], capacity);
  const auto first = record.begin() + static_cast<std::ptrdiff_t>(offset + 1);
  return std::string(first, first + static_cast<std::ptrdiff_t>(length));
}

}  // namespace vorlane
