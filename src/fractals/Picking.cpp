/*
 * Mouse-release handlers that turn a pick on the picture into new run parameters. A box release
 * orders the drag corners, inverts the box on the picture and saves a copy to TempFile.BMP. It
 * then maps the box through the current window into a new window, whose centre becomes the
 * constant FVP, FHQ. A point release maps one pixel to that constant. Both clear their pick, set
 * FractalCaller to kMouseCaller and log the state.
 */
#include "fractals/Picking.h"

#include <algorithm>
#include <utility>

#include "core/BmpFile.h"
#include "core/ErrorReport.h"
#include "core/FourByThreeBox.h"
#include "core/Session.h"
#include "fractals/FractalCallers.h"
#include "fractals/FractalLog.h"

namespace vorlane {

namespace {

constexpr const char* kTempFile = "TempFile.BMP";

void markBoxAndKeepCopy(Session& s, const Rect& box) {
  Canvas& canvas = s.ImageSurface.canvas();
  const std::uint32_t mode = canvas.copyMode;
  // Copying the box onto itself in DestinationInvert mode inverts its pixels; the previous mode is
  // put back afterwards.
  canvas.copyMode = copymode::DestinationInvert;
  canvas.copyRect(box, canvas, box);
  canvas.copyMode = mode;
  s.host.pictureChanged();
  const WriteResult written = writeBmp(kTempFile, s.ImageSurface);
  if (!written.ok) generalErrorReport(s.host, fileErrorText(kTempFile, written.error));
}

}  // namespace

void FractalBoxRelease(Session& s, int x, int y) {
  ProgramState& st = s.state;
  int ox = st.DragOrigin.x;
  int oy = st.DragOrigin.y;
  if (x < ox) std::swap(x, ox);
  if (y < oy) std::swap(y, oy);
  // A box without width names no window: the pick stays armed for another drag.
  if (x == ox) {
    st.MouseDragging = 0;
    return;
  }
  const auto [top, bottom] = fourByThreeSpan(ox, oy, x, y);
  markBoxAndKeepCopy(s, {ox, top, x, bottom});

  const int w = s.ImageSurface.width();
  const int h = s.ImageSurface.height();
  // All four edges are mapped before any is stored, because pixelToFx and pixelToFy read st and
  // would otherwise use a half-updated window.
  const long double newXMin = pixelToFx(st, ox, w);
  const long double newXMax = pixelToFx(st, x, w);
  const long double newYMax = pixelToFy(st, top, h);
  const long double newYMin = pixelToFy(st, bottom, h);
  st.FXMin = newXMin;
  st.FXMax = newXMax;
  st.FYMax = newYMax;
  st.FYMin = newYMin;
  // The constant follows the box: the centre of the new window.
  st.FVP = (newXMin + newXMax) / 2;
  st.FHQ = (newYMin + newYMax) / 2;

  st.FractalBoxPick = 0;
  st.MouseDragging = 0;
  st.FractalCaller = kMouseCaller;
  LogFractalState(s);
}

void FractalPointRelease(Session& s, int x, int y) {
  ProgramState& st = s.state;
  st.FVP = pixelToFx(st, x, s.ImageSurface.width());
  st.FHQ = pixelToFy(st, y, s.ImageSurface.height());
  st.FractalPointPick = 0;
  st.JuliaMode = 0;
  st.FractalCaller = kMouseCaller;
  LogFractalState(s);
}

}  // namespace vorlane
