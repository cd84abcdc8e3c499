#pragma once

namespace vorlane {

// The codes of FractalCaller: which command last set the escape-time parameters. The Recorder
// logs each under a label; a family's code + 1 (12, 22, 32, 42) is logged as its point runs.
enum FractalCallerCode : int {
  kUnknownCaller = 0,
  kMandelbrotCaller = 10,
  kJuliaCaller = 11,
  kLobsterCaller = 20,
  kNewtonCaller = 21,
  kDragonSetsCaller = 30,
  kDragonPointsCaller = 31,
  kPhoenixSetsCaller = 40,
  kPhoenixPointsCaller = 41,
  kFileWriteCaller = 66,   // a record was written
  kMouseCaller = 69,       // a box zoom or point pick
  kFileLoaderCaller = 99,  // a record was read
};

}  // namespace vorlane
