/*
 * Creates a folder with a random name under the system temporary directory and makes it current;
 * the destructor returns to the earlier directory and removes the folder, ignoring errors.
 */
#include <random>
#include <string>

#include "support/TestHost.h"

namespace vorlane::testing {

TempFolder::TempFolder() {
  std::random_device rd;
  namespace fs = std::filesystem;
  previous_ = fs::current_path();
  path_ = fs::temp_directory_path() / ("vorlane-test-" + std::to_string(rd()));
  fs::create_directories(path_);
  fs::current_path(path_);
}

TempFolder::~TempFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

}  // namespace vorlane::testing
