/*
 * Switches the picture between the full-size image and a zoomed view copied from BackupBitmap.
 * ZoomMachine saves the picture to BackupBitmap and sets ZoomActive. The fit and mouse zooms then
 * resize ImageSurface to the scroll box and scale a rectangle of the backup into it, and UnZoom
 * restores the full size from the backup. View size and rectangles are kept in ProgramState so
 * FinishRender can redo the zoom after a render.
 */
#include "core/Zoom.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/FourByThreeBox.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// The picture becomes `view` and shows `source` of BackupBitmap scaled into `dest`.
void showZoomedView(Session& s, Size view, Rect source, Rect dest) {
  ProgramState& st = s.state;
  st.ZoomSourceRect = source;
  st.ZoomDestRect = dest;
  Raster& picture = s.ImageSurface;
  picture.setSize(view.width, view.height);
  // The size recorded is the one setSize produced, with negatives already raised to 0.
  st.ZoomViewWidth = picture.width();
  st.ZoomViewHeight = picture.height();
  picture.canvas().copyMode = copymode::SourceCopy;
  picture.canvas().copyRect(dest, s.BackupBitmap.canvas(), source);
  s.host.pictureChanged();
}

Size viewportForZoom(Session& s) {
  const Size box = s.host.scrollBoxSize();
  // Four pixels come off each side length, with at least 1 kept: a 204x154 box gives a 200x150
  // view.
  return {std::max(box.width - 4, 1), std::max(box.height - 4, 1)};
}

}  // namespace

void ZoomMachine(Session& s) {
  s.state.ZoomActive = 1;
  // Until a zoomed view is shown, the view size equals the image size.
  s.state.ZoomViewWidth = s.state.ImageWidth;
  s.state.ZoomViewHeight = s.state.ImageHeight;
  s.BackupBitmap.assign(s.ImageSurface);
}

void UnZoom(Session& s) {
  ProgramState& st = s.state;
  if (!st.ZoomActive) return;
  Raster& picture = s.ImageSurface;
  picture.setSize(st.ImageWidth, st.ImageHeight);
  const int w = std::min(picture.width(), s.BackupBitmap.width());
  const int h = std::min(picture.height(), s.BackupBitmap.height());
  // Only the overlap of the picture and the backup is copied, row by row.
  for (int y = 0; y < h; ++y) std::memcpy(picture.row(y), s.BackupBitmap.row(y), w * 3u);
  st.ZoomActive = 0;
  s.host.pictureChanged();
}

void ZoomOutOne(Session& s) {
  // This only enters zoom mode when it is not active; the view is not changed.
  if (!s.state.ZoomActive) ZoomMachine(s);
}

void FitToWindow(Session& s) {
  if (!s.state.ZoomActive) ZoomMachine(s);
  const Raster& picture = s.ImageSurface;
  const Size view = viewportForZoom(s);
  showZoomedView(s, view, {0, 0, picture.width() - 1, picture.height() - 1},
                 {0, 0, view.width, view.height});
}

void ZoomInMouse(Session& s) {
  if (!s.state.ZoomActive) ZoomMachine(s);
  // Armed here; ZoomMouseDo uses the finished drag and then disarms.
  s.state.ZoomMouseArmed = 1;
}

void ZoomMouseDo(Session& s) {
  ProgramState& st = s.state;
  int x1 = st.DragOrigin.x, y1 = st.DragOrigin.y;
  int x2 = st.DragPoint.x, y2 = st.DragPoint.y;
  // The corners are put in order so that x1 <= x2 and y1 <= y2, and are written back to the drag
  // state.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  st.DragOrigin = {x1, y1};
  st.DragPoint = {x2, y2};
  // The columns come from the drag; the rows come from fourByThreeSpan.
  const VerticalSpan rows = fourByThreeSpan(x1, y1, x2, y2);
  const Size view = viewportForZoom(s);
  showZoomedView(s, view, {x1, rows.top, x2, rows.bottom}, {0, 0, view.width, view.height});
  st.ZoomMouseArmed = 0;
}

}  // namespace vorlane
