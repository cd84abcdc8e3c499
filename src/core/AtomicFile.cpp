#include "core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace vorlane {

namespace {

std::filesystem::path temporaryNameFor(const std::filesystem::path& path) {
  static thread_local std::mt19937 generator{std::random_device{}()};
  const std::string name =
      "." + path.filename().string() + "." + std::to_string(generator() % 100000000u) + ".tmp";
  return path.parent_path() / name;
}

int createTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryNameFor(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

WriteResult failedWrite(int error, const std::filesystem::path& temporary) {
  ::unlink(temporary.c_str());
  return {false, systemErrorText(error)};
}

}  // namespace

std::string systemErrorText(int error) {
  return std::generic_category().message(error);
}

WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary;
  const int fd = createTemporary(path, temporary);
  if (fd < 0) return {false, systemErrorText(errno)};
  if (!writeAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    return failedWrite(error, temporary);
  }
  if (::close(fd) != 0) return failedWrite(errno, temporary);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return failedWrite(errno, temporary);
  return {true, {}};
}

}  // namespace vorlane
