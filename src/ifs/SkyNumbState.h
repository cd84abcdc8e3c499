#pragma once

#include "core/Session.h"
#include "ifs/SkyNumbRecords.h"

namespace vorlane {

// The Sky 2D and Numb 3D records, zero at start, and the map (0..3) whose coefficients each
// page's edits show.
struct SkyNumbState {
  int SkyLevel = 0;
  int NumbLevel = 0;
  SkyParams sky;
  NumbParams numb;
};
inline SkyNumbState& skyNumbState(Session& s) {
  return s.part<SkyNumbState>();
}

}  // namespace vorlane
