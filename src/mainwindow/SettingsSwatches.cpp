/*
 * Keeps the settings menu's two colour swatches, one for the mine colour and one for the bomb
 * colour, as rasters in the session's colour state. Both start filled with the program's default
 * colours. Painting one refills it with the session's current colour and writes it as a BMP in the
 * current folder. Loading swaps in each BMP that exists and reads without error. A failed write or
 * read goes to the general error report.
 */
#include "mainwindow/SettingsSwatches.h"

#include <filesystem>
#include <string>

#include "colours/ColourState.h"
#include "core/BmpFile.h"
#include "core/ErrorReport.h"
#include "core/Session.h"

namespace vorlane {

namespace {

void paintSwatch(Raster& swatch, Colour colour) {
  Canvas& canvas = swatch.canvas();
  canvas.brush.colour = colour;
  canvas.brush.style = BrushStyle::Solid;
  canvas.pen.colour = colour;
  canvas.fillRect({1, 1, swatch.width(), swatch.height()});
}

Raster freshSwatch(Colour colour) {
  Raster swatch(kSwatchSize, kSwatchSize);
  paintSwatch(swatch, colour);
  return swatch;
}

void paintAndSave(Session& s, Raster& swatch, Colour colour, const char* file) {
  paintSwatch(swatch, colour);
  const WriteResult written = writeBmp(file, swatch);
  if (!written.ok) generalErrorReport(s.host, std::string(file) + ": " + written.error);
}

void loadSwatch(Session& s, Raster& swatch, const char* file) {
  std::error_code ec;
  // A missing file is skipped without a report. An error while checking gives false through `ec`
  // instead of throwing, so it is skipped the same way.
  if (!std::filesystem::exists(file, ec)) return;
  // The file is read into its own raster, so a failed read leaves the swatch as it was.
  Raster loaded;
  const BmpReadResult read = readBmp(file, loaded);
  if (read.ok)
    swatch = std::move(loaded);
  else
    generalErrorReport(s.host, std::string(file) + ": " + read.error);
}

}  // namespace

// Both swatches are filled with the defaults, so the menu has something to show before any file is
// loaded.
SwatchState::SwatchState()
    : mine(freshSwatch(defaultProgramState().MineColor)),
      bomb(freshSwatch(defaultProgramState().BombColor)) {}

SwatchState& menuSwatches(Session& s) {
  return colourState(s).swatches;
}

void PaintMineSwatch(Session& s) {
  paintAndSave(s, menuSwatches(s).mine, s.state.MineColor, kMineSwatchFile);
}

void PaintBombSwatch(Session& s) {
  paintAndSave(s, menuSwatches(s).bomb, s.state.BombColor, kBombSwatchFile);
}

void loadSwatchFiles(Session& s) {
  loadSwatch(s, menuSwatches(s).mine, kMineSwatchFile);
  loadSwatch(s, menuSwatches(s).bomb, kBombSwatchFile);
}

}  // namespace vorlane
