/*
 * Writes files by staging the bytes under a unique temporary name in the target's folder and
 * renaming that file over the target, using POSIX open, write and rename. StagedFile holds the
 * temporary until commit() or its destructor, and writeWholeFile stages and commits one file in a
 * single call. A test hook can fake a write error for chosen names before any byte is written.
 */
#include "core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace vorlane {

namespace {

std::function<int(const std::filesystem::path&)>& writeFailure() {
  static std::function<int(const std::filesystem::path&)> failure;
  return failure;
}

// Builds a dot-prefixed name such as ".name.12345678.tmp" in the target's own folder, so the
// rename stays within one file system.
std::filesystem::path temporaryNameFor(const std::filesystem::path& path) {
  static thread_local std::mt19937 generator{std::random_device{}()};
  const std::string name =
      "." + path.filename().string() + "." + std::to_string(generator() % 100000000u) + ".tmp";
  return path.parent_path() / name;
}

int createTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryNameFor(path);
    // O_EXCL refuses a name that already exists. Only that case tries again, up to 100 times; any
    // other error returns at once with errno set.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes everything; 0, or the errno value of the failure.
int writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  if (writeFailure()) {
    if (const int error = writeFailure()(path); error != 0) return error;
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

std::string systemErrorText(int error) {
  return std::generic_category().message(error);
}

std::string fileErrorText(const std::filesystem::path& file, std::string_view reason) {
  return file.string() + ": " + std::string(reason);
}

void setWriteFailureForTesting(std::function<int(const std::filesystem::path&)> failure) {
  writeFailure() = std::move(failure);
}

StagedFile::StagedFile(std::filesystem::path path, std::string_view bytes)
    : path_(std::move(path)) {
  const int fd = createTemporary(path_, temporary_);
  if (fd < 0) {
    result_ = {false, systemErrorText(errno)};
    return;
  }
  int error = writeAll(fd, bytes, path_);
  // A close failure counts only when the writes succeeded, so the first error is the one reported.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(temporary_.c_str());
    result_ = {false, systemErrorText(error)};
    return;
  }
  staged_ = true;
  result_ = {true, {}};
}

StagedFile::~StagedFile() {
  if (staged_) ::unlink(temporary_.c_str());
}

bool StagedFile::commit() {
  if (!staged_) return false;
  // Cleared before the rename so the destructor never removes a file that already took the final
  // name. A second commit returns false.
  staged_ = false;
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    result_ = {false, systemErrorText(errno)};
    ::unlink(temporary_.c_str());
    return false;
  }
  return true;
}

WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  StagedFile file(path, bytes);
  // When staging failed, commit returns false without touching the result, so the constructor's
  // error is what comes back.
  file.commit();
  return file.result();
}

}  // namespace vorlane
