#pragma once

#include <cstdint>
#include <vector>

#include "fractals/Colouring.h"
#include "fractals/ColumnScheduler.h"

namespace vorlane {

struct Session;

// The names under which a run's columns reach Host::checkpoint: before a column, and while
// the run waits for a column that takes long.
inline constexpr const char* kColumnCheckpoint = "column";
inline constexpr const char* kColumnWaitCheckpoint = "column wait";

// The parameters of one run, copied when the column loop starts, so that commands served
// while events are processed (a point pick, another run) cannot change what is computed.
struct RunSnapshot {
  int width = 0;
  int height = 0;
  int firstColumn = 0;
  int iterations = 0;
  long double FXMin = 0;
  long double FYMax = 0;
  long double dx = 0;
  long double dy = 0;
  long double P = 0;  // FVP
  long double Q = 0;  // FHQ
  ColourContext colours;
  // Set generators: y[r] = y[r - 1] - dy from FYMax, and the column coordinate that starts at
  // FXMin in column 0 and grows by dx per column (indexed by column).
  std::vector<long double> rowY;
  std::vector<long double> columnX;
};

// Computes column `column`: each row's count and colour (kKeepPixel: the fill stays).
using ColumnKernel = void (*)(const RunSnapshot& run, int column, ColumnCell* cells);

// What a generator's parameter intake (set selection with its own additions) decided.
struct RunSetup {
  bool elevations = false;  // Mandelbrot and Julia with "Make 3D Elevations", not completing
};

// One escape-time generator as the run frame sees it.
struct EscapeTimeGenerator {
  int caller = 0;               // FractalCaller of the run
  bool writesBack = false;      // Mandelbrot and Julia show the window in their page
  bool setCoordinates = false;  // row table and incremental column coordinate
  RunSetup (*select)(Session&) = nullptr;
  ColumnKernel kernel = nullptr;
  // Puts back what a stop in `column` must record (resume column aside).
  void (*atStop)(Session&, const RunSnapshot&, int column) = nullptr;
};

// The frame every escape-time run follows: prepare the picture, take the parameters, compute
// the columns with progress and a stop by key, save the picture with its record, report.
// A stop saves the columns computed so far; a completion (a resume column after set
// selection) keeps the columns of the picture on show before that column and runs at its
// size, so that a stopped and completed picture is the picture of an uninterrupted run.
void runEscapeTime(Session& s, const EscapeTimeGenerator& generator);

// The snapshot a run takes of the parameter block for a picture of width x height.
RunSnapshot takeSnapshot(const Session& s, int width, int height, bool setCoordinates);

}  // namespace vorlane
