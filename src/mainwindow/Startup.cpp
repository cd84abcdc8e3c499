/*
 * Runs the non-widget steps of creating the main window in a fixed order. Settings come first,
 * from the settings file or from the defaults, because the picture is then sized from the
 * ImageWidth and ImageHeight they leave. Next come the start-up file name, the cleared run, pick
 * and mode flags, and the fractal parameters reset to a default ProgramState's values. Last, a new
 * backup raster of that size becomes the image surface and the host is told the picture changed.
 */
#include "mainwindow/Startup.h"

#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "fractals/FractalCallers.h"
#include "mainwindow/Settings.h"

namespace vorlane {

namespace {

void resetRunAndModeFlags(Session& s) {
  ProgramState& st = s.state;
  st.FractalCaller = kUnknownCaller;
  st.JobActive = 0;
  st.StopRequested = 0;
  st.JuliaMode = 0;
  st.FractalBack = 0;
  st.MouseDragging = 0;
  st.FractalBoxPick = 0;
  st.FractalPointPick = 0;
  st.BrushBitmapLoaded = 0;
  st.CenteredCoords = 0;
  st.LightningPick = 0;
  st.AreaPick = 0;
  st.AnnotationPending = 0;
  st.PolygonClicks = 0;
  st.ZoomActive = 0;
  st.ZoomMouseArmed = 0;
  st.ZoomRestorePending = 0;
  // Only the fifth polygon point is cleared here. The others are set afresh by each area pick.
  st.PolygonPoints[4] = {0, 0};
  st.PaintBrushSize = 10;
  elevationModel(s).ElevationModelType = -1;
}

void resetFractalBlock(ProgramState& st) {
  // Only these fractal fields are taken from a default-constructed ProgramState. Everything else
  // the settings set stays in force.
  const ProgramState defaults;
  st.FXMax = defaults.FXMax;
  st.FXMin = defaults.FXMin;
  st.FYMax = defaults.FYMax;
  st.FYMin = defaults.FYMin;
  st.FHQ = defaults.FHQ;
  st.FVP = defaults.FVP;
  st.Iterations = defaults.Iterations;
  st.FractalColorScheme = defaults.FractalColorScheme;
  st.FractalResumeColumn = defaults.FractalResumeColumn;
  st.FractalCaller = defaults.FractalCaller;
}

}  // namespace

void MainFormCreate(Session& s, bool useSettingsFile) {
  if (useSettingsFile)
    settingsAtStart(s);
  else
    DefaultSettings(s);
  ProgramState& st = s.state;
  st.ImageFileName = kNoFractalPicture;
  resetRunAndModeFlags(s);
  resetFractalBlock(st);
  // The raster takes the size the settings have just chosen, so this must come after them.
  s.BackupBitmap = Raster(st.ImageWidth, st.ImageHeight);
  s.ImageSurface.assign(s.BackupBitmap);
  s.host.pictureChanged();
}

}  // namespace vorlane
