#pragma once

namespace vorlane {

// The program's version numbers, from the project's version in the build.
struct ProgramVersion {
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;
};

ProgramVersion programVersion();

}  // namespace vorlane
