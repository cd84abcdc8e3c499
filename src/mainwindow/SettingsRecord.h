#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Session.h"

namespace vorlane {

// The settings file FRACTALS.KVZ: one record of 1608 bytes, 32-bit little-endian integers,
// colours 0x00BBGGRR and short strings (a length byte, then the characters).
inline constexpr std::size_t kSettingsRecordSize = 1608;
using SettingsRecord = std::array<std::uint8_t, kSettingsRecordSize>;

// The record as last read from the settings file (all 0 without one): a save keeps the bytes
// the program does not set. `file` is where the settings are read from at start and saved
// to, whatever program folder the file names.
struct SettingsBuffer {
  SettingsRecord bytes{};
  std::filesystem::path file;
};
inline SettingsRecord& settingsBuffer(Session& s) {
  return s.part<SettingsBuffer>().bytes;
}

inline constexpr const char* kSettingsFileName = "FRACTALS.KVZ";
// Written at offset 836 on every save, never read back.
inline constexpr const char* kSettingsNotice = "Vorlane settings";

namespace settings_offset {
inline constexpr std::size_t FontSlot = 0;  // always 0: the file keeps no font
inline constexpr std::size_t DoneNotification = 4;
inline constexpr std::size_t ImageWidth = 8;
inline constexpr std::size_t ImageHeight = 12;
inline constexpr std::size_t BackgroundColor = 16;
inline constexpr std::size_t BombColor = 20;
inline constexpr std::size_t MineColor = 24;
inline constexpr std::size_t V1Color = 40;  // V2, V3, V4 follow every 4 bytes
inline constexpr std::size_t ColorSet16 = 60;
inline constexpr std::size_t ColorSet256 = 64;
inline constexpr std::size_t Color16FileName = 68;
inline constexpr std::size_t Color256FileName = 324;
inline constexpr std::size_t Color256TooFileName = 580;
inline constexpr std::size_t Notice = 836;
inline constexpr std::size_t ProgramFolder = 1092;
inline constexpr std::size_t LoadedProgramPath = 1348;
inline constexpr std::size_t AutoSave = 1604;
}  // namespace settings_offset

inline constexpr std::size_t kNameCapacity = 255;  // file names, folder, program
inline constexpr std::size_t kNoticeCapacity = 33;

void putInt32(SettingsRecord& record, std::size_t offset, std::int32_t value);
void putUInt32(SettingsRecord& record, std::size_t offset, std::uint32_t value);
std::int32_t getInt32(const SettingsRecord& record, std::size_t offset);
std::uint32_t getUInt32(const SettingsRecord& record, std::size_t offset);

// Writes the length byte and the text cut to `capacity`; the rest of the field becomes zero.
void putShortString(SettingsRecord& record, std::size_t offset, std::size_t capacity,
                    std::string_view text);
// Reads a short string; a length byte above `capacity` is taken as `capacity`.
std::string getShortString(const SettingsRecord& record, std::size_t offset, std::size_t capacity);

}  // namespace vorlane
