/*
 * Keeps picture file names that carry a three-digit decimal counter at characters 9 to 11 unique
 * in the current folder, counting the counter up with carries until a name is free.
 */
#include "core/PictureNames.h"

#include <filesystem>
#include <system_error>

#include "core/Session.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

bool fileExists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

bool hasCounter(const std::string& name) {
  if (name.size() < 11) return false;
  for (std::size_t i = 8; i < 11; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

// Adds one to the counter; false when it would pass 999.
bool advanceCounter(std::string& name) {
  // Carries like decimal addition, so "009" becomes "010". At "999" it returns false with the
  // digits already rolled over, which is why the caller works on a copy.
  for (std::size_t i = 10; i >= 8; --i) {
    if (name[i] < '9') {
      ++name[i];
      return true;
    }
    if (i == 8) return false;
    name[i] = '0';
  }
  return false;
}

}  // namespace

std::string NextFreeFileName(std::string name) {
  if (!hasCounter(name)) return name;
  while (fileExists(name)) {
    std::string next = name;
    if (!advanceCounter(next)) {
      name.replace(8, 3, "999");
      break;
    }
    name = next;
  }
  return name;
}

std::string numberedPictureName(const std::string& file) {
  const fs::path path(file);
  const std::string name = path.filename().string();
  if (hasCounter(name)) return file;
  std::string stem = path.stem().string().substr(0, 8);
  stem.resize(8, '_');
  const std::string extension = path.has_extension() ? path.extension().string() : ".BMP";
  return (path.parent_path() / (stem + "000" + extension)).string();
}

void MakeUniqueImageName(Session& s) {
  std::string& file = s.state.ImageFileName;
  if (!fileExists(file)) return;
  const std::string name = fs::path(file).filename().string();
  std::error_code ec;
  // Only the file name is kept, so the search runs in the current folder, not in the folder
  // ImageFileName named.
  file = (fs::current_path(ec) / NextFreeFileName(name)).string();
  if (fileExists(file)) s.host.message("DID NOT!! change File Name", "Reallly BAD Error");
}

}  // namespace vorlane
