/*
 * The resize dialog edits the picture width, and its OK rescales the picture to that width at a 4
 * : 3 height. FileResizeClick fills both edits from the current size and shows the dialog.
 * ResizeOKClick hides the dialog first, then refuses a width outside 1 to kMaxResizeWidth with a
 * message, and otherwise calls ResizePicture. The height edit is filled but never read, because
 * the height always follows from the width.
 */
#include "mainwindow/ResizeCommand.h"

#include "core/ControlBuilders.h"
#include "core/NumberText.h"
#include "core/Registry.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "core/Zoom.h"
#include "mainwindow/MainWindowCommands.h"

namespace vorlane {

namespace {

constexpr const char* kDialog = "TResizeForm";

void FileResizeClick(Session& s) {
  s.controls.setText(kResizeWidthEdit, intToText(s.state.ImageWidth));
  s.controls.setText(kResizeHeightEdit, intToText(s.state.ImageHeight));
  s.host.showWindow(kDialog);
}

void ResizeOKClick(Session& s) {
  s.host.hideWindow(kDialog);
  // Only the width edit is read; a changed height edit has no effect.
  const auto width = textToInt(s.controls.text(kResizeWidthEdit));
  if (!width.ok() || width.value < 1 || width.value > kMaxResizeWidth) {
    s.host.message("The width must be a whole number from 1 to " + intToText(kMaxResizeWidth),
                   "Bitmap Dimensions");
    return;
  }
  ResizePicture(s, width.value);
}

}  // namespace

void ResizePicture(Session& s, int width) {
  // Example: width 1000 gives 750, and width 641 gives 480.75, which rounds to 481.
  const int height = rnd(static_cast<long double>(width) * 3 / 4);
  UnZoom(s);
  // The old picture is kept in BackupBitmap as the stretch source, because the picture itself is
  // resized before drawing.
  s.BackupBitmap.assign(s.ImageSurface);
  Raster& picture = s.ImageSurface;
  picture.setSize(width, height);
  Canvas& c = picture.canvas();
  // Halftone averages source pixels rather than dropping them when the picture shrinks.
  c.halftone = true;
  c.copyMode = copymode::SourceCopy;
  c.stretchDraw({0, 0, width, height}, s.BackupBitmap);
  // The backup is then replaced by the new picture, so it matches the new size.
  s.BackupBitmap.assign(picture);
  s.state.ImageWidth = width;
  s.state.ImageHeight = height;
  s.host.pictureChanged();
  SyncImageSizeMenu(s);
}

void registerResizeCommand(Registry& r) {
  r.addControls(kDialog, "ResizeForm",
                {builders::edit(kResizeWidthEdit, "&Width", "640"),
                 builders::edit(kResizeHeightEdit, "&Height", "480")});
  r.addHandler({.name = "FileResizeClick",
                .caption = "Resize...",
                .window = "TMainForm",
                .run = FileResizeClick,
                .hint = ""});
  r.addHandler({.name = "ResizeOKClick",
                .caption = "OK",
                .window = kDialog,
                .run = ResizeOKClick,
                .hint = ""});
  r.addHandler({.name = "ResizeCancelClick",
                .caption = "Cancel",
                .window = kDialog,
                .run = [](Session& s) { s.host.hideWindow(kDialog); },
                .hint = "forget this"});
  r.addHandler({.name = "ResizeHelpClick",
                .caption = "Help",
                .window = kDialog,
                .run = [](Session& s) { s.host.showHelp(0); },
                .hint = ""});
}

}  // namespace vorlane
