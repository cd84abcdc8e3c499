/*
 * Registers the main window's own commands and its menus, and keeps the Image Size check marks in
 * step with the picture size. Choosing a size stores the width and height, moves the check mark
 * and starts a blank picture of that size. NewPicture resets the backup bitmap and the zoom flags
 * so that no earlier view can be restored. registerMainWindow registers this window's handlers and
 * those of the other main-window command groups, then adds the three menu definitions.
 */
#include "mainwindow/MainWindowCommands.h"

#include "core/Session.h"
#include "core/Zoom.h"
#include "elevation/ElevationModel.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/ImageFiles.h"
#include "mainwindow/ImageSizes.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/PrintCommands.h"
#include "mainwindow/ResizeCommand.h"
#include "mainwindow/Settings.h"

namespace vorlane {

// Every item in kImageSizes is unchecked, whatever its current state.
void FalseSize(Session& s) {
  for (const ImageSize& size : kImageSizes) s.controls.setChecked(size.itemName, false);
}

void NewPicture(Session& s) {
  ProgramState& st = s.state;
  // The backup bitmap becomes a new raster of the current size, and the shown surface is copied
  // from it.
  s.BackupBitmap = Raster(st.ImageWidth, st.ImageHeight);
  s.ImageSurface.assign(s.BackupBitmap);
  // All three zoom flags are cleared, so no zoom, armed zoom box or pending restore refers to the
  // discarded picture.
  st.ZoomActive = 0;
  st.ZoomMouseArmed = 0;
  st.ZoomRestorePending = 0;
  s.host.pictureChanged();
}

// Items are matched on width alone: an ImageWidth of 1024 checks 1024 x 768 whatever the height.
// When no width matches, every item is left unchecked and false is returned.
bool checkImageSizeItem(Session& s) {
  FalseSize(s);
  for (const ImageSize& size : kImageSizes) {
    if (size.width == s.state.ImageWidth) {
      s.controls.setChecked(size.itemName, true);
      return true;
    }
  }
  return false;
}

void SyncImageSizeMenu(Session& s) {
  if (!checkImageSizeItem(s)) s.host.message("Image Size not Standard", "Image Size Error");
}

// at() throws std::out_of_range for an index outside 0..13.
void chooseImageSize(Session& s, int index) {
  const ImageSize& size = kImageSizes.at(static_cast<std::size_t>(index));
  // Choosing the size that is already checked returns at once, so the current picture is kept
  // rather than cleared.
  if (s.controls.checked(size.itemName)) return;
  FalseSize(s);
  s.controls.setChecked(size.itemName, true);
  s.state.ImageWidth = size.width;
  s.state.ImageHeight = size.height;
  NewPicture(s);
}

namespace {

void addHandler(Registry& r, const char* name, const char* caption,
                std::function<void(Session&)> run) {
  r.addHandler({name, caption, "TMainForm", std::move(run)});
}

void registerWindowCommands(Registry& r) {
  addHandler(r, "FractalsClick", "&Fractals...",
             [](Session& s) { s.host.showWindow("TFractalForm"); });
  addHandler(r, "ThreeDClick", "3&D...", [](Session& s) { s.host.showWindow("TXYZ3DForm"); });
  addHandler(r, "MathClick", "&Math...", [](Session& s) { s.host.showWindow("TMathForm"); });
  addHandler(r, "FileExitClick", "E&xit", [](Session& s) {
    // Settings are saved and the elevation grid released before the main window closes.
    SaveSettings(s);
    elevationModel(s).releaseGrid();
    s.host.closeMainWindow();
  });
}

void registerHelpCommands(Registry& r) {
  addHandler(r, "HelpContentsClick", "&Contents...", [](Session& s) { s.host.showHelp(0); });
  addHandler(r, "HelpAboutClick", "&About...", [](Session& s) { s.host.showWindow("TAboutBox"); });
}

void registerZoomCommands(Registry& r) {
  addHandler(r, "UnZoom11Click", "UnZoom 1:1", [](Session& s) { UnZoom(s); });
  addHandler(r, "FitToWindowClick", "Fit to Window", [](Session& s) { FitToWindow(s); });
  addHandler(r, "ZoomOutOneClick", "Zoom Out One", [](Session& s) { ZoomOutOne(s); });
  addHandler(r, "ZoomInMouseClick", "Zoom in Mouse...", [](Session& s) { ZoomInMouse(s); });
  addHandler(r, "PanClick", "Pan",
             [](Session& s) { s.host.message("Pan not done, too Windy", "State of Confusion"); });
}

void registerImageSizeCommands(Registry& r) {
  for (std::size_t i = 0; i < kImageSizes.size(); ++i) {
    addHandler(r, kImageSizes[i].handlerName, kImageSizes[i].caption,
               [i](Session& s) { chooseImageSize(s, static_cast<int>(i)); });
  }
}

}  // namespace

void registerMainWindow(Registry& r) {
  registerWindowCommands(r);
  registerZoomCommands(r);
  registerHelpCommands(r);
  registerImageSizeCommands(r);
  registerImageFileCommands(r);
  registerPreferences(r);
  registerEditCommands(r);
  registerResizeCommand(r);
  registerPrintCommands(r);
  r.addMenu(mainMenuDef());
  r.addMenu(pictureMenuDef());
  r.addMenu(toolBarDef());
}

}  // namespace vorlane
