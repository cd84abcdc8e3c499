/*
 * Wraps every generator's drawing. BeginRender leaves any zoom and clears the picture at the image
 * size. FinishRender signals completion, saves the picture to BackupBitmap and re-applies the
 * zoom. ZoomRestorePending carries the zoom from one call to the other. The stop-by-click loops
 * clear StopRequested, set JobActive and pump host events until StopRequested becomes nonzero.
 */
#include "core/RenderFrame.h"

#include "core/MainMenuNames.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "core/Zoom.h"

namespace vorlane {

void BeginRender(Session& s) {
  ProgramState& st = s.state;
  s.host.busyCursor(true);
  if (st.ZoomActive) {
    UnZoom(s);
    // UnZoom leaves the zoom rectangles in ProgramState, so FinishRender can redo the same view on
    // the new picture.
    st.ZoomRestorePending = 1;
  }
  // Generators draw on ImageWidth x ImageHeight; a picture left at another size by an open,
  // crop or paste returns to it here.
  Raster& picture = s.ImageSurface;
  if (picture.width() != st.ImageWidth || picture.height() != st.ImageHeight)
    picture.setSize(st.ImageWidth, st.ImageHeight);
  Canvas& canvas = picture.canvas();
  canvas.brush.colour = st.BackgroundColor;
  canvas.brush.style = BrushStyle::Solid;
  canvas.fillRect({0, 0, st.ImageWidth, st.ImageHeight});
  // Pen and font take the complement so that text and lines contrast with the cleared background.
  const Colour inverse = complementColour(st.BackgroundColor);
  canvas.pen.colour = inverse;
  canvas.font.colour = inverse;
  s.host.bringMainWindowForward();
  s.host.pictureChanged();
}

void FinishRender(Session& s) {
  ProgramState& st = s.state;
  if (st.DoneSignalOn) {
    // A session without the main window's menu has no signal chosen.
    const auto chosen = [&](const char* item) {
      // has is checked first, since a session may lack these menu items.
      return s.controls.has(item) && s.controls.checked(item);
    };
    if (chosen(menu::ProcessingDoneAlarm))
      s.host.beep(400, 400);
    else if (chosen(menu::ProcessingDoneVoices))
      s.host.playSoundFile(st.shippedFolder / "DONE.WAV");
  }
  // The full-size picture goes to BackupBitmap before any zoom, because the zoomed view is copied
  // from it; assign keeps BackupBitmap's canvas state.
  s.BackupBitmap.assign(s.ImageSurface);
  if (st.ZoomRestorePending) {
    Raster& picture = s.ImageSurface;
    // Restores the view at the size and with the rectangles it had before BeginRender.
    picture.setSize(st.ZoomViewWidth, st.ZoomViewHeight);
    picture.canvas().copyMode = copymode::SourceCopy;
    picture.canvas().copyRect(st.ZoomDestRect, s.BackupBitmap.canvas(), st.ZoomSourceRect);
    st.ZoomRestorePending = 0;
    st.ZoomActive = 1;
  }
  s.host.busyCursor(false);
  s.host.pictureChanged();
}

Colour InverseColor(Colour c) {
  return complementColour(c);
}

void inversePen(Session& s) {
  Canvas& canvas = s.ImageSurface.canvas();
  const Colour inverse = InverseColor(s.state.BackgroundColor);
  canvas.pen.colour = inverse;
  canvas.font.colour = inverse;
}

ClickStopLoop::ClickStopLoop(Session& s) : s_(s) {
  s_.state.StopRequested = 0;
  s_.state.JobActive = 1;
}

bool ClickStopLoop::keepGoing() {
  s_.host.stopPoint(StopPoint::Step);
  // Events are processed after each step, so a click on the picture can set StopRequested.
  s_.host.processEvents();
  return s_.state.StopRequested == 0;
}

void WaitForPictureClick(Session& s) {
  s.state.StopRequested = 0;
  s.state.JobActive = 1;
  s.host.pictureChanged();
  s.host.setHintPanel(kClickForNextView);
  // The only exit is a nonzero StopRequested.
  while (s.state.StopRequested == 0) {
    s.host.stopPoint(StopPoint::Wait);
    s.host.processEvents();
  }
  s.host.setHintPanel("");
}

int progressPercent(int row, int rows) {
  // rows of 0 or 1 would divide by zero below, so they count as done.
  if (rows <= 1) return 100;
  // Example: rows 5 and row 2 give 2 / 4 * 100 = 50; the last row, 4, gives 100.
  return rnd(static_cast<long double>(row) / (rows - 1) * 100);
}

}  // namespace vorlane
