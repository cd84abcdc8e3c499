#include "fractals/EscapeTimeRun.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ErrorReport.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "fractals/ColumnBlockWriter.h"
#include "fractals/ColumnScheduler.h"
#include "fractals/ElevationFile.h"
#include "fractals/FractalLog.h"
#include "fractals/FractalState.h"
#include "fractals/ImageSaving.h"

namespace vorlane {

namespace {

void normaliseWindow(ProgramState& st) {
  if (st.FXMax < st.FXMin) std::swap(st.FXMax, st.FXMin);
  if (st.FYMax < st.FYMin) std::swap(st.FYMax, st.FYMin);
}

// Mandelbrot and Julia show the window they run in their page's edits.
void writeBackWindow(Session& s) {
  const ProgramState& st = s.state;
  Controls& c = s.controls;
  c.setText("FMFXMaxEdit", formatCoordinate(st.FXMax));
  c.setText("FMFXMinEdit", formatCoordinate(st.FXMin));
  c.setText("FMFYMaxEdit", formatCoordinate(st.FYMax));
  c.setText("FMFYMinEdit", formatCoordinate(st.FYMin));
  c.setText("FMFHQEdit", formatCoordinate(st.FHQ));
  c.setText("FMFVPEdit", formatCoordinate(st.FVP));
}

bool setUpElevations(Session& s, int width, int height) {
  ElevationModel& e = elevationModel(s);
  if (!e.resizeGrid(width, height)) {
    generalErrorReport(s.host, "Not enough memory for an elevation grid of " + intToText(width) +
                                   " x " + intToText(height) + ".");
    return false;
  }
  e.ElevationMax = s.state.Iterations;
  e.ElevationMin = 0;
  e.ContourInterval = 0;
  e.ElevationColoring = 0;
  e.ElevationWidth = width;
  e.ElevationHeight = height;
  return true;
}

// The grid may have been resized by a command served during the run; then it is left alone.
void storeElevations(ElevationModel& e, int column, const ColumnCell* cells, int height) {
  if (e.gridHeight != height || column >= e.gridWidth) return;
  std::int32_t* to = &e.at(column, 0);
  for (int r = 0; r < height; ++r) to[r] = cells[r].count;
}

// The column loop: returns the column at which a key stopped the run, or -1. Workers compute
// the columns; this thread writes them into the working copy.
int computeColumns(Session& s, const EscapeTimeGenerator& g, const RunSnapshot& run, Raster& work,
                   bool elevations) {
  ColumnScheduler columns(run.firstColumn, run.width, run.height,
                          ColumnScheduler::threadsFor(fractalState(s).threads),
                          [&](int c, ColumnCell* cells) { g.kernel(run, c, cells); });
  ColumnBlockWriter picture(work, run.height);
  long long countSum = 0;
  for (int c = run.firstColumn; c < run.width; ++c) {
    if (fractalState(s).FractalKeyStop != 0) {
      picture.flush();
      fractalState(s).lastRunCountSum = countSum;
      return c;
    }
    s.host.setProgress(true, progressPercent(c, run.width));
    s.host.checkpoint(kColumnCheckpoint, c);
    s.host.processEvents();
    const ColumnCell* cells = columns.take(c);
    for (int r = 0; r < run.height; ++r) countSum += cells[r].count;
    picture.add(c, cells);
    if (elevations) storeElevations(elevationModel(s), c, cells, run.height);
  }
  picture.flush();
  fractalState(s).lastRunCountSum = countSum;
  return -1;
}

// A key stopped the run before `column`: the picture (still the background fill) is saved
// with a ".TMP" record that lets a later run complete it; nothing else happens.
void recordStop(Session& s, const EscapeTimeGenerator& g, const RunSnapshot& run, int column) {
  s.state.FractalResumeColumn = column;
  if (g.atStop != nullptr) g.atStop(s, run, column);
  SaveImage(s);
  s.host.setProgress(false, 0);
}

void endProgress(Session& s) {
  s.host.setProgress(false, 0);
  s.host.processEvents();
}

}  // namespace

RunSnapshot takeSnapshot(const Session& s, int width, int height, bool setCoordinates) {
  const ProgramState& st = s.state;
  RunSnapshot run;
  run.width = width;
  run.height = height;
  run.firstColumn = std::clamp(st.FractalResumeColumn, 0, std::max(width, 0));
  run.iterations = st.Iterations;
  run.FXMin = st.FXMin;
  run.FYMax = st.FYMax;
  run.dx = (st.FXMax - st.FXMin) / (width - 1);
  run.dy = (st.FYMax - st.FYMin) / (height - 1);
  run.P = st.FVP;
  run.Q = st.FHQ;
  run.colours = ColourContext::from(st);
  if (setCoordinates) {
    run.rowY.resize(static_cast<std::size_t>(std::max(height, 0)));
    long double y = st.FYMax;
    for (long double& row : run.rowY) {
      row = y;
      y = y - run.dy;
    }
    run.columnX.resize(static_cast<std::size_t>(std::max(width, 0)));
    long double x = st.FXMin + run.dx * run.firstColumn;
    for (int c = run.firstColumn; c < width; ++c) {
      run.columnX[c] = x;
      x = x + run.dx;
    }
  }
  return run;
}

void runEscapeTime(Session& s, const EscapeTimeGenerator& g) {
  ProgramState& st = s.state;
  BeginRender(s);
  s.host.setProgress(true, 0);
  s.host.processEvents();
  fractalState(s).FractalKeyStop = 0;
  st.FractalCaller = g.caller;
  const int width = st.ImageWidth;
  const int height = st.ImageHeight;
  Raster work(s.ImageSurface);
  if (work.width() != width || work.height() != height) work.setSize(width, height);

  const RunSetup setup = g.select(s);
  normaliseWindow(st);
  if (g.writesBack) writeBackWindow(s);
  const bool elevations = setup.elevations && setUpElevations(s, width, height);
  const RunSnapshot run = takeSnapshot(s, width, height, g.setCoordinates);

  const int stoppedAt = computeColumns(s, g, run, work, elevations);
  if (stoppedAt >= 0) return recordStop(s, g, run, stoppedAt);

  s.ImageSurface.assign(work);
  work = Raster();  // the working copy's memory goes before the picture is saved
  s.host.pictureChanged();
  if (fractalState(s).FractalKeyStop == 0 && !SaveImage(s)) return endProgress(s);
  FinishRender(s);
  if (elevations && !WriteElevationFile(s)) return endProgress(s);
  endProgress(s);
  LogFractalState(s);
}

}  // namespace vorlane
