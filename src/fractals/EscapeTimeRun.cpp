#include "fractals/EscapeTimeRun.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "core/AtomicFile.h"
#include "core/ErrorReport.h"
#include "core/NumberText.h"
#include "core/PictureNames.h"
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

// How long the column loop waits for a column before it lets events be processed again.
constexpr std::chrono::milliseconds kEventInterval{30};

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

// Waits for column `c`, letting events be processed meanwhile, so that a long column does not
// freeze the windows. Null when a key pressed during the wait stops the run; a key pressed
// before the wait lets the column finish, as a key between columns does.
const ColumnCell* waitForColumn(Session& s, ColumnScheduler& columns, int c) {
  const bool keyBefore = fractalState(s).FractalKeyStop != 0;
  for (;;) {
    if (const ColumnCell* cells = columns.take(c, kEventInterval)) return cells;
    s.host.checkpoint(kColumnWaitCheckpoint, c);
    s.host.processEvents();
    if (!keyBefore && fractalState(s).FractalKeyStop != 0) return nullptr;
  }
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
  int stoppedAt = -1;
  for (int c = run.firstColumn; c < run.width && stoppedAt < 0; ++c) {
    if (fractalState(s).FractalKeyStop != 0) {
      stoppedAt = c;
      break;
    }
    s.host.setProgress(true, progressPercent(c, run.width));
    s.host.checkpoint(kColumnCheckpoint, c);
    s.host.processEvents();
    const ColumnCell* cells = waitForColumn(s, columns, c);
    if (cells == nullptr) {
      stoppedAt = c;
      break;
    }
    for (int r = 0; r < run.height; ++r) countSum += cells[r].count;
    picture.add(c, cells);
    if (elevations) storeElevations(elevationModel(s), c, cells, run.height);
  }
  picture.flush();
  fractalState(s).lastRunCountSum = countSum;
  return stoppedAt;
}

// The picture a person opened is never replaced by an automatic save: when the run's name
// is that file, the run takes a fresh numbered name instead. False when none is free.
bool keepOpenedPictureSafe(Session& s) {
  const std::filesystem::path& opened = fractalState(s).openedPicture;
  std::error_code ec;
  if (opened.empty() || !std::filesystem::equivalent(s.state.ImageFileName, opened, ec))
    return true;
  s.state.ImageFileName = numberedPictureName(s.state.ImageFileName);
  MakeUniqueImageName(s);
  if (!std::filesystem::equivalent(s.state.ImageFileName, opened, ec)) return true;
  generalErrorReport(s.host, fileErrorText(opened,
                                           "not saved over the opened picture: no "
                                           "numbered name beside it is free"));
  return false;
}

bool saveAutomatically(Session& s) {
  return keepOpenedPictureSafe(s) && SaveImage(s);
}

// A key stopped the run before `column`: the picture, with the columns computed so far, is
// saved with a ".TMP" record that lets a later run complete it; nothing else happens.
void recordStop(Session& s, const EscapeTimeGenerator& g, const RunSnapshot& run, Raster& work,
                int column) {
  s.state.FractalResumeColumn = column;
  if (g.atStop != nullptr) g.atStop(s, run, column);
  s.ImageSurface.assign(work);
  work = Raster();
  s.host.pictureChanged();
  saveAutomatically(s);
  s.host.setProgress(false, 0);
  s.host.busyCursor(false);
}

void endProgress(Session& s) {
  s.host.setProgress(false, 0);
  s.host.processEvents();
}

// Counts the run as active for as long as it lasts (opening a picture waits for its end).
class ActiveRun {
 public:
  explicit ActiveRun(Session& s) : s_(s) { ++fractalState(s_).runsActive; }
  ~ActiveRun() { --fractalState(s_).runsActive; }
  ActiveRun(const ActiveRun&) = delete;
  ActiveRun& operator=(const ActiveRun&) = delete;

 private:
  Session& s_;
};

// The picture a completion continues: the one on show (the full picture when zoomed).
Raster pictureToComplete(const Session& s) {
  if (s.state.FractalResumeColumn <= 0) return Raster();
  return s.state.ZoomActive ? s.BackupBitmap : s.ImageSurface;
}

// A completion runs at the size of the picture it completes, whatever the Image Size is now,
// and keeps that picture's columns before the resume column.
Raster workingCopy(const ProgramState& st, Colour fill, const Raster& completed) {
  const int resume = st.FractalResumeColumn;
  const bool completing = resume > 0 && resume < completed.width();
  Raster work(completing ? completed.width() : st.ImageWidth,
              completing ? completed.height() : st.ImageHeight);
  work.fill(fill);
  if (completing) {
    for (int r = 0; r < work.height(); ++r)
      std::memcpy(work.row(r), completed.row(r), static_cast<std::size_t>(resume) * 3);
  }
  return work;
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
    // From column 0 even when completing, so that every column gets the coordinate of an
    // uninterrupted run and a completed picture is that run's picture.
    run.columnX.resize(static_cast<std::size_t>(std::max(width, 0)));
    long double x = st.FXMin;
    for (int c = 0; c < width; ++c) {
      run.columnX[c] = x;
      x = x + run.dx;
    }
  }
  return run;
}

void runEscapeTime(Session& s, const EscapeTimeGenerator& g) {
  ProgramState& st = s.state;
  const ActiveRun active(s);
  Raster completed = pictureToComplete(s);
  BeginRender(s);
  const Colour fill = st.BackgroundColor;
  s.host.setProgress(true, 0);
  s.host.processEvents();
  fractalState(s).FractalKeyStop = 0;
  st.FractalCaller = g.caller;

  const RunSetup setup = g.select(s);
  normaliseWindow(st);
  if (g.writesBack) writeBackWindow(s);
  Raster work = workingCopy(st, fill, completed);
  completed = Raster();
  const int width = work.width();
  const int height = work.height();
  const bool elevations = setup.elevations && setUpElevations(s, width, height);
  const RunSnapshot run = takeSnapshot(s, width, height, g.setCoordinates);

  const int stoppedAt = computeColumns(s, g, run, work, elevations);
  if (stoppedAt >= 0) return recordStop(s, g, run, work, stoppedAt);

  s.ImageSurface.assign(work);
  work = Raster();  // the working copy's memory goes before the picture is saved
  s.host.pictureChanged();
  if (fractalState(s).FractalKeyStop == 0 && !saveAutomatically(s)) return endProgress(s);
  FinishRender(s);
  if (elevations && !WriteElevationFile(s)) return endProgress(s);
  endProgress(s);
  LogFractalState(s);
}

}  // namespace vorlane
