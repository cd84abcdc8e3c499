#include "mainwindow/ProgramVersion.h"

// The build defines these for this file alone, so a new version recompiles only it.
#ifndef VORLANE_VERSION_MAJOR
#define VORLANE_VERSION_MAJOR 0
#define VORLANE_VERSION_MINOR 0
#define VORLANE_VERSION_RELEASE 0
#define VORLANE_VERSION_BUILD 0
#endif

namespace vorlane {

ProgramVersion programVersion() {
  return {VORLANE_VERSION_MAJOR, VORLANE_VERSION_MINOR, VORLANE_VERSION_RELEASE,
          VORLANE_VERSION_BUILD};
}

}  // namespace vorlane
