#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vorlane {

struct WriteResult {
  bool ok = false;
  std::string error;  // the system's text for the failed operation, or why nothing was written
};

// A file written under a temporary name beside `path` and put in place by commit(), so that
// several files can be written first and then put in place together. A staged file that is
// never committed is removed; the file under `path` stays as it was until the commit.
class StagedFile {
 public:
  StagedFile(std::filesystem::path path, std::string_view bytes);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  bool ok() const { return result_.ok; }
  const WriteResult& result() const { return result_; }
  const std::filesystem::path& path() const { return path_; }
  // Renames the temporary file over `path`; false (with result().error) when that fails.
  bool commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  WriteResult result_;
  bool staged_ = false;
};

// Writes `bytes` to a new file beside `path` and renames it over `path`, so a failure never
// leaves a partly written file under that name: the old file stays as it was.
WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The system's text of an errno value, e.g. "No space left on device".
std::string systemErrorText(int error);

// "name: reason", the way every failed file operation is reported.
std::string fileErrorText(const std::filesystem::path& file, std::string_view reason);

// Tests make a write fail as a full disk would: while set, a file whose final name the
// function answers with a non-zero errno value is not written, with that error.
void setWriteFailureForTesting(std::function<int(const std::filesystem::path&)> failure);

}  // namespace vorlane
