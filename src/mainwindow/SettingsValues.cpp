/*
 * Turns a raw settings record into checked values. readStoredSettings starts from a StoredSettings
 * that holds the defaults and goes through the record field by field with a Reader. The Reader
 * stores a field only when it passes its check. Otherwise it adds a line to the caller's `refused`
 * list that names the stored value and the value kept. Fields are read in a fixed order, so
 * refused lines come out in that order. The auto-save flag comes from one byte and has no check.
 */
#include "mainwindow/SettingsValues.h"

#include <algorithm>
#include <cstdio>

#include "core/PictureLimits.h"

namespace vorlane {

namespace {

namespace off = settings_offset;

// "%06X" pads to at least six upper-case hex digits, so 0xFF gives "0x0000FF". A wider value keeps
// all its digits: 0x01FF0000 gives "0x1FF0000", which fits the 16-byte buffer.
std::string hexColour(std::uint32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", c);
  return text;
}

// A name is refused only for a byte below 0x20. The unsigned cast keeps bytes of 0x80 and above,
// which are negative as plain char, from counting as control characters. An empty name passes.
bool usableName(const std::string& name) {
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

class Reader {
 public:
  Reader(const SettingsRecord& record, std::vector<std::string>& refused)
      : record_(record), refused_(refused) {}

  // Only values that fit in 24 bits are taken. For example, a stored 0x01FF0000 is refused, and
  // the line reads "… 0x1FF0000 not usable; " followed by the kept value in the same form.
  void colour(std::size_t offset, const char* what, Colour& value) {
    const std::uint32_t stored = getUInt32(record_, offset);
    if (stored <= 0xFFFFFFu)
      value = stored;
    else
      refuse(std::string(what) + " " + hexColour(stored), hexColour(value));
  }

  // The range is inclusive at both ends. With 0..2, a stored 2 is taken and a stored 3 is refused,
  // leaving `value` as it was.
  void number(std::size_t offset, const char* what, int low, int high, int& value) {
    const std::int32_t stored = getInt32(record_, offset);
    if (stored >= low && stored <= high)
      value = stored;
    else
      refuse(std::string(what) + " " + std::to_string(stored), std::to_string(value));
  }

  // The refused line quotes the kept name instead of the stored one, since the stored text holds
  // control characters.
  void name(std::size_t offset, const char* what, std::string& value) {
    std::string stored = getShortString(record_, offset, kNameCapacity);
    if (usableName(stored))
      value = std::move(stored);
    else
      refuse(std::string(what) + " with control characters", "\"" + value + "\"");
  }

  // Width and height are checked together, so either both are taken or both keep their defaults.
  void pictureSize(StoredSettings& out) {
    const std::int32_t width = getInt32(record_, off::ImageWidth);
    const std::int32_t height = getInt32(record_, off::ImageHeight);
    if (pictureSizeUsable(width, height)) {
      out.imageWidth = width;
      out.imageHeight = height;
      return;
    }
    refuse("picture size " + std::to_string(width) + " x " + std::to_string(height),
           std::to_string(out.imageWidth) + " x " + std::to_string(out.imageHeight));
  }

  // An empty stored folder means none was saved. It leaves `programFolder` empty with no refused
  // line. Appending "" gives the path a trailing separator. A folder that is missing, or whose
  // check fails through `ec`, is refused.
  void programFolder(StoredSettings& out) {
    const std::string stored = getShortString(record_, off::ProgramFolder, kNameCapacity);
    std::error_code ec;
    if (!stored.empty() && usableName(stored) && std::filesystem::is_directory(stored, ec)) {
      out.programFolder = std::filesystem::path(stored) / "";
      return;
    }
    if (!stored.empty()) refuse("program folder \"" + stored + "\"", "the program's own folder");
  }

 private:
  // Every refused line has the form "<what> not usable; <used> used".
  void refuse(const std::string& what, const std::string& used) {
    refused_.push_back(what + " not usable; " + used + " used");
  }

  const SettingsRecord& record_;
  std::vector<std::string>& refused_;
};

}  // namespace

bool pictureSizeUsable(long long width, long long height) {
  return pictureSizeAllowed(width, height);
}

StoredSettings readStoredSettings(const SettingsRecord& record, std::vector<std::string>& refused) {
  StoredSettings out;
  Reader read(record, refused);
  read.number(off::DoneNotification, "done signal", 0, 2, out.doneNotification);
  read.pictureSize(out);
  read.colour(off::BackgroundColor, "background colour", out.backgroundColor);
  read.colour(off::BombColor, "Bomb colour", out.bombColor);
  read.colour(off::MineColor, "Mine colour", out.mineColor);
  // The vista colours sit in consecutive 4-byte slots from V1Color, so the colour at index 2 is
  // read at V1Color + 8.
  for (std::size_t i = 0; i < out.vistaColours.size(); ++i)
    read.colour(off::V1Color + 4 * i, "vista colour", out.vistaColours[i]);
  read.number(off::ColorSet16, "16-colour set", 1, 5, out.colorSet16);
  read.number(off::ColorSet256, "256-colour set", 1, 10, out.colorSet256);
  read.name(off::Color16FileName, "16-colour palette file name", out.color16FileName);
  read.name(off::Color256FileName, "256-colour palette file name", out.color256FileName);
  read.name(off::Color256TooFileName, "second 256-colour palette file name",
            out.color256TooFileName);
  read.programFolder(out);
  read.name(off::LoadedProgramPath, "program name", out.loadedProgramPath);
  // Any nonzero byte turns auto-save on.
  out.autoSave = record[off::AutoSave] != 0;
  return out;
}

}  // namespace vorlane
