/*
 * Reads a whole regular file into memory with POSIX calls, returning the bytes or an error text
 * instead of throwing. The descriptor is opened non-blocking and checked with fstat for type and
 * size. It is then read in a loop until the size fstat reported is filled or the file ends.
 */
#include "core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "core/AtomicFile.h"

namespace vorlane {

namespace {

// ok stays false; only the error text is set.
ReadResult failure(std::string error) {
  ReadResult result;
  result.error = std::move(error);
  return result;
}

// Closes the descriptor on every return path; the negative value of a failed open is never closed.
// Copying is disabled so one descriptor cannot be closed twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

ReadResult readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return failure(systemErrorText(errno));
  struct stat info {};
  // fstat on the open descriptor checks the very file that is read, not the path again.
  if (::fstat(fd.get(), &info) != 0) return failure(systemErrorText(errno));
  if (!S_ISREG(info.st_mode)) return failure("not a regular file");
  // With maxBytes 0 only empty files are accepted.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return failure("file too large");
  ReadResult result;
  try {
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
  } catch (const std::bad_alloc&) {
    return failure("not enough memory to read the file");
  }
  std::size_t filled = 0;
  while (filled < result.bytes.size()) {
    const ssize_t got =
        ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
    // A read interrupted by a signal is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failure(systemErrorText(errno));
    if (got == 0) break;  // the file shrank meanwhile: what is there is read
    filled += static_cast<std::size_t>(got);
  }
  // A file that grew after fstat is cut at the size fstat reported; one that shrank keeps what was
  // read.
  result.bytes.resize(filled);
  result.ok = true;
  return result;
}

}  // namespace vorlane
