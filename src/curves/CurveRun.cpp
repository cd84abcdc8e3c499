#include "curves/CurveRun.h"

#include <algorithm>
#include <cmath>

#include "core/Canvas.h"
#include "core/Raster.h"
#include "core/RenderFrame.h"

namespace vorlane {

namespace {

// Lines and subtree tests between two looks at the window's events.
constexpr int kWorkBetweenEvents = 1 << 16;
// Boxes larger than this are not searched for pixels of another colour.
constexpr long long kLargestSearchedBox = 16384;
// Room left around a subtree's reach for the rounding of its points.
constexpr double kRelativeRoom = 1e-6;
constexpr double kAbsoluteRoom = 1e-6;

// The integer nearest v, held within +-2^30 (a box that far out is off the picture anyway).
int nearestPixel(double v) {
  v = std::clamp(v + 0.5, -1073741824.0, 1073741824.0);
  const int i = static_cast<int>(v);
  return i > v ? i - 1 : i;
}

}  // namespace

CurveRun::CurveRun(Session& s)
    : s_(s),
      turtle_(curveTurtle(s)),
      trace_(curveTrace(s)),
      canvas_(&s.ImageSurface.canvas()),
      workLeft_(kWorkBetweenEvents),
      shortcuts_(!trace_.plainRecursion && !trace_.recordLines) {
  // The protocol of the loops that run until the picture is clicked.
  s.state.StopRequested = 0;
  s.state.JobActive = 1;
  refreshPen();
}

void CurveRun::beginDrawing() {
  settle();
  // A click that ended a wait before this picture does not stop it.
  s_.state.StopRequested = 0;
  s_.state.JobActive = 1;
  drawing_ = true;
  lines_ = 0;
  trace_.linesPerDrawing.push_back(0);
}

void CurveRun::setColour(Colour c) {
  canvas_->pen.colour = c;
  canvas_->font.colour = c;
  refreshPen();
}

void CurveRun::refreshPen() {
  canvas_ = &s_.ImageSurface.canvas();
  const Pen& pen = canvas_->pen;
  thinPen_ = pen.width <= 1;
  copyPen_ = thinPen_ && pen.mode == PenMode::Copy;
  penBgr_[0] = static_cast<std::uint8_t>(blueOf(pen.colour));
  penBgr_[1] = static_cast<std::uint8_t>(greenOf(pen.colour));
  penBgr_[2] = static_cast<std::uint8_t>(redOf(pen.colour));
}

void CurveRun::line(Point from, Point to) {
  ++lines_;
  if (trace_.recordLines) trace_.lines.emplace_back(from, to);
  if (from == to && thinPen_) {
    // The end pixel is excluded, so nothing is drawn; only the pen moves.
    penPos_ = to;
    penMoved_ = true;
  } else {
    canvas_->moveTo(from.x, from.y);
    canvas_->lineTo(to.x, to.y);
    penMoved_ = false;
  }
  countWork();
}

void CurveRun::chain(const CurvePoint* v, int last) {
  Point from = pixel(v[0]);
  for (int i = 1; i <= last; ++i) {
    const Point to = pixel(v[i]);
    line(from, to);
    from = to;
  }
}

void CurveRun::polygon(std::span<const Point> corners) {
  lines_ += static_cast<long long>(corners.size());
  canvas_->polygon(corners);
  countWork();
}

// The box is worked out in doubles: their rounding is far below the room left, and pixels are
// found by rounding to nearest with either way at halves, which the room makes safe too.
bool CurveRun::changesNothing(CurvePoint p1, CurvePoint p2, double reach, const CurvePoint* also) {
  // A wide pen reaches past its line's pixels: every line is drawn.
  if (!shortcuts_ || !thinPen_) return false;
  countWork();
  const double x1 = static_cast<double>(p1.x), y1 = static_cast<double>(p1.y);
  const double x2 = static_cast<double>(p2.x), y2 = static_cast<double>(p2.y);
  const double r =
      reach * std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) * (1 + kRelativeRoom) +
      kAbsoluteRoom;
  const double cx = static_cast<double>(plane_.cx) + (x1 + x2) / 2;
  const double cy = static_cast<double>(plane_.cy);
  const double ky = static_cast<double>(plane_.ky), my = (y1 + y2) / 2;
  int left = nearestPixel(cx - r), right = nearestPixel(cx + r);
  int top = nearestPixel(cy - ky * (my + r)), bottom = nearestPixel(cy - ky * (my - r));
  if (also != nullptr) {
    const Point p = pixel(*also);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const Raster& picture = canvas_->raster();
  if (right < 0 || bottom < 0 || left >= picture.width() || top >= picture.height()) return true;
  if (left == right && top == bottom) return true;
  if (!copyPen_) return false;
  return boxHasPenColourOnly(std::max(left, 0), std::max(top, 0),
                             std::min(right, picture.width() - 1),
                             std::min(bottom, picture.height() - 1));
}

bool CurveRun::boxHasPenColourOnly(int left, int top, int right, int bottom) const {
  const long long area = (static_cast<long long>(right) - left + 1) * (bottom - top + 1);
  if (area > kLargestSearchedBox) return false;
  const Raster& picture = canvas_->raster();
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* p = picture.row(y) + left * 3;
    for (int x = left; x <= right; ++x, p += 3)
      if (p[0] != penBgr_[0] || p[1] != penBgr_[1] || p[2] != penBgr_[2]) return false;
  }
  return true;
}

void CurveRun::passedOver(long long lines) {
  lines_ += lines;
  ++trace_.subtreesPassedOver;
}

void CurveRun::settle() {
  if (penMoved_) canvas_->penPos = penPos_;
  penMoved_ = false;
  if (drawing_) trace_.linesPerDrawing.back() = lines_;
}

void CurveRun::countWork() {
  if (--workLeft_ > 0) return;
  workLeft_ = kWorkBetweenEvents;
  letEventsIn();
}

void CurveRun::letEventsIn() {
  settle();
  s_.host.pictureChanged();
  s_.host.stopPoint(StopPoint::Step);
  s_.host.processEvents();
  // A handler may have changed the pen or the picture meanwhile.
  refreshPen();
  if (s_.state.StopRequested != 0) throw CurveStopped{};
}

}  // namespace vorlane
