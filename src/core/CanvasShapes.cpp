// Filled shapes: rectangles, ellipses and round rectangles (one shape: a box with elliptic
// corners), polygons and pies. The pen draws an outline inside the shape, the brush the rest,
// and every pixel is written at most once per shape.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/Canvas.h"
#include "core/CanvasPainters.h"
#include "core/LineStepping.h"
#include "core/Raster.h"
#include "core/RasterOps.h"

namespace vorlane {

namespace {

using linestep::Span;
using painters::BrushPainter;
using painters::PenPainter;

// Outlines wider than this are drawn this wide; they fill any shape of sensible size anyway.
constexpr int kWidestOutline = 2048;
constexpr double kFullTurn = 2.0 * std::numbers::pi;

int outlineWidth(const Pen& pen) {
  return std::clamp(pen.width, 1, kWidestOutline);
}

// A box with its corners in order; right and bottom exclusive.
struct Box {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  bool empty() const { return left >= right || top >= bottom; }
  std::int64_t width() const { return right - left; }
  std::int64_t height() const { return bottom - top; }
};

Box orderedBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Box intersect(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

Box rasterBox(const Raster& raster) {
  return {0, 0, raster.width(), raster.height()};
}

Box grown(const Box& box, std::int64_t by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

Span clampSpan(Span span, const Box& area) {
  return {std::max(span.begin, area.left), std::min(span.end, area.right)};
}

// A box whose corners are quarter ellipses with radii rx and ry (0: square corners). A pixel
// belongs to it when its centre does.
class RoundedBox {
 public:
  RoundedBox(const Box& box, double rx, double ry)
      : box_(box), rx_(rx > 0 && ry > 0 ? rx : 0.0), ry_(rx > 0 && ry > 0 ? ry : 0.0) {}

  Span row(std::int64_t y) const {
    if (y < box_.top || y >= box_.bottom) return {};
    const double inset = cornerInset(double(y) + 0.5);
    return {static_cast<std::int64_t>(std::ceil(double(box_.left) + inset - 0.5)),
            static_cast<std::int64_t>(std::floor(double(box_.right) - inset - 0.5)) + 1};
  }

  double centreX() const { return (double(box_.left) + double(box_.right)) / 2.0; }
  double centreY() const { return (double(box_.top) + double(box_.bottom)) / 2.0; }
  double halfWidth() const { return double(box_.width()) / 2.0; }
  double halfHeight() const { return double(box_.height()) / 2.0; }
  double radiusX() const { return rx_; }
  double radiusY() const { return ry_; }

 private:
  // How far a corner pulls the row at height yc in from the box's sides.
  double cornerInset(double yc) const {
    if (rx_ == 0.0) return 0.0;
    double into = 0.0;
    if (yc < double(box_.top) + ry_)
      into = double(box_.top) + ry_ - yc;
    else if (yc > double(box_.bottom) - ry_)
      into = yc - (double(box_.bottom) - ry_);
    else
      return 0.0;
    const double t = into / ry_;
    return rx_ * (1.0 - std::sqrt(std::max(0.0, 1.0 - t * t)));
  }

  Box box_;
  double rx_;
  double ry_;
};

// The rows of a rounded box split into the pen's outline (inside the shape, `penWidth` pixels
// deep) and the interior. A pixel is interior when every pixel within a disc of radius penWidth
// around it lies in the shape; penWidth 0 means no outline.
class OutlinedRows {
 public:
  OutlinedRows(const RoundedBox& shape, std::int64_t firstRow, std::int64_t lastRow, int penWidth)
      : first_(firstRow), reach_(penWidth) {
    for (std::int64_t y = firstRow - reach_; y <= lastRow + reach_; ++y)
      spans_.push_back(shape.row(y));
    for (int dy = 0; dy <= reach_; ++dy)
      discHalfWidth_.push_back(static_cast<std::int64_t>(
          std::floor(std::sqrt(double(reach_) * reach_ - double(dy) * dy))));
  }

  Span full(std::int64_t y) const { return spans_[index(y)]; }

  Span interior(std::int64_t y) const {
    const std::size_t at = index(y);
    Span result = spans_[at];
    for (int dy = -reach_; dy <= reach_ && !result.empty(); ++dy) {
      const Span other = spans_[at + dy];
      if (other.empty()) return {};
      const std::int64_t inset = discHalfWidth_[std::abs(dy)];
      result.begin = std::max(result.begin, other.begin + inset);
      result.end = std::min(result.end, other.end - inset);
    }
    return result.empty() ? Span{} : result;
  }

 private:
  std::size_t index(std::int64_t y) const { return static_cast<std::size_t>(y - first_ + reach_); }

  std::int64_t first_;
  int reach_;
  std::vector<Span> spans_;
  std::vector<std::int64_t> discHalfWidth_;
};

// Position along the outline of a rounded box, clockwise, counted like the pixels of a thin
// outline, so pen dashes keep their lengths around corners and curves. Computed on the curve
// through the centres of the outline pixels.
class OutlinePosition {
 public:
  explicit OutlinePosition(const RoundedBox& shape)
      : cx_(shape.centreX()),
        cy_(shape.centreY()),
        hw_(std::max(shape.halfWidth() - 0.5, 0.0)),
        hh_(std::max(shape.halfHeight() - 0.5, 0.0)),
        rx_(std::max(shape.radiusX() - 0.5, 0.0)),
        ry_(std::max(shape.radiusY() - 0.5, 0.0)) {
    // Where the corner turns from flatter than 45 degrees to steeper.
    turnX_ = hw_;
    turnY_ = hh_;
    if (rx_ > 0.0 && ry_ > 0.0) {
      const double norm = std::hypot(rx_, ry_);
      turnX_ = hw_ - rx_ + rx_ * rx_ / norm;
      turnY_ = hh_ - ry_ + ry_ * ry_ / norm;
    }
    quarter_ = turnX_ + turnY_;
  }

  double length() const { return 4.0 * quarter_; }

  // Clockwise from the top middle, for a point given relative to the centre (y downwards).
  double clockwise(double dx, double dy) const {
    const double s = inQuarter(std::abs(dx), std::abs(dy));
    if (dx >= 0 && dy < 0) return s;
    if (dx >= 0) return 2.0 * quarter_ - s;
    if (dy >= 0) return 2.0 * quarter_ + s;
    return 4.0 * quarter_ - s;
  }
  double clockwiseAtPixel(std::int64_t x, std::int64_t y) const {
    return clockwise(double(x) + 0.5 - cx_, double(y) + 0.5 - cy_);
  }

  // Step number of an outline pixel counted from the left end of the top edge.
  std::uint64_t stepFromTopLeft(std::int64_t x, std::int64_t y) const {
    const double start = length() - (hw_ - rx_);
    return wrappedStep(clockwiseAtPixel(x, y) - start);
  }

  std::uint64_t wrappedStep(double position) const {
    const double total = length();
    if (total <= 0.0) return 0;
    position = std::fmod(position, total);
    if (position < 0.0) position += total;
    return static_cast<std::uint64_t>(std::floor(position + 0.5));
  }

 private:
  // From the top middle towards the right middle; u to the right, v upwards.
  double inQuarter(double u, double v) const {
    if (u - turnX_ < v - turnY_) return u;
    return turnX_ + (turnY_ - v);
  }

  double cx_, cy_, hw_, hh_, rx_, ry_;
  double turnX_ = 0.0, turnY_ = 0.0, quarter_ = 0.0;
};

// Draws a rounded box: outline rows with the pen (dashed for thin dashed pens), interior with
// the brush.
void drawRoundedBox(Canvas& canvas, const Box& box, double rx, double ry) {
  Raster& raster = canvas.raster();
  const Box area = intersect(box, rasterBox(raster));
  if (box.empty() || area.empty()) return;
  const bool outlined = canvas.pen.style != PenStyle::Clear;
  const int penWidth = outlined ? outlineWidth(canvas.pen) : 0;
  const std::uint32_t dashes = penWidth == 1 ? rasterops::dashPattern(canvas.pen.style) : 0;
  const PenPainter pen(raster, canvas.pen.colour, canvas.pen.mode);
  const BrushPainter brush(raster, canvas.brush, canvas.pen.mode);
  const RoundedBox shape(box, rx, ry);
  const OutlinedRows rows(shape, area.top, area.bottom - 1, penWidth);
  const OutlinePosition position(shape);

  const auto paintOutline = [&](Span run, int y) {
    run = clampSpan(run, area);
    for (std::int64_t x = run.begin; x < run.end; ++x)
      if (dashes == 0 || rasterops::dashOn(dashes, position.stepFromTopLeft(x, y)))
        pen.paint(static_cast<int>(x), y);
  };
  for (int y = static_cast<int>(area.top); y < area.bottom; ++y) {
    const Span full = rows.full(y);
    const Span inner = rows.interior(y);
    if (outlined && inner.empty()) paintOutline(full, y);
    if (outlined && !inner.empty()) {
      paintOutline({full.begin, inner.begin}, y);
      paintOutline({inner.end, full.end}, y);
    }
    const Span fill = clampSpan(inner, area);
    if (!fill.empty() && brush.paintsAnything())
      brush.paintRun(static_cast<int>(fill.begin), static_cast<int>(fill.end), y);
  }
}

// Per-shape record of which pixels the pen and brush will write, so overlapping outline pieces
// and interior write each pixel once; the outline wins over the interior.
class ShapeMask {
 public:
  enum Cell : std::uint8_t { Empty = 0, Interior = 1, Gap = 2, Outline = 3 };

  explicit ShapeMask(const Box& area)
      : area_(area),
        cells_(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()),
               Empty) {}

  const Box& area() const { return area_; }

  void mark(std::int64_t x, std::int64_t y, Cell cell) {
    if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom) return;
    std::uint8_t& at = cells_[index(x, y)];
    at = std::max<std::uint8_t>(at, cell);
  }

  void markRun(Span run, std::int64_t y, Cell cell) {
    if (y < area_.top || y >= area_.bottom) return;
    run = clampSpan(run, area_);
    for (std::int64_t x = run.begin; x < run.end; ++x) {
      std::uint8_t& at = cells_[index(x, y)];
      at = std::max<std::uint8_t>(at, cell);
    }
  }

  void apply(const PenPainter& pen, const BrushPainter& brush) const {
    for (std::int64_t y = area_.top; y < area_.bottom; ++y)
      for (std::int64_t x = area_.left; x < area_.right; ++x) {
        const std::uint8_t cell = cells_[index(x, y)];
        if (cell == Outline) pen.paint(static_cast<int>(x), static_cast<int>(y));
        if (cell == Interior) brush.paint(static_cast<int>(x), static_cast<int>(y));
      }
  }

 private:
  std::size_t index(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(area_.width()) +
           static_cast<std::size_t>(x - area_.left);
  }

  Box area_;
  std::vector<std::uint8_t> cells_;
};

struct Point64 {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// Draws pen lines into a mask: thin lines dashed, the dash pattern running on from one line to
// the next; wide lines solid with round ends.
class OutlineTracer {
 public:
  OutlineTracer(ShapeMask& mask, const Pen& pen)
      : mask_(mask),
        width_(outlineWidth(pen)),
        dashes_(width_ == 1 ? rasterops::dashPattern(pen.style) : 0) {}

  std::int64_t steps() const { return steps_; }
  void skip(std::int64_t steps) { steps_ += steps; }

  // The dash state of the outline at a step number.
  ShapeMask::Cell cellAt(std::uint64_t step) const {
    return dashes_ == 0 || rasterops::dashOn(dashes_, step) ? ShapeMask::Outline : ShapeMask::Gap;
  }

  void line(Point64 from, Point64 to, bool includeEnd) {
    if (width_ == 1)
      thin(from, to, includeEnd);
    else
      wide(from, to);
    steps_ += std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) + (includeEnd ? 1 : 0);
  }

 private:
  void thin(Point64 from, Point64 to, bool includeEnd) {
    const Box& area = mask_.area();
    // Lines are clipped to the raster; the mask's area is the part of it the shape can reach.
    linestep::stepLine(from.x, from.y, to.x, to.y, includeEnd, static_cast<int>(area.right),
                       static_cast<int>(area.bottom), [&](int x, int y, std::int64_t step) {
                         mask_.mark(x, y, cellAt(static_cast<std::uint64_t>(steps_ + step)));
                       });
  }

  void wide(Point64 from, Point64 to) {
    const linestep::WideLine line(from.x, from.y, to.x, to.y, width_);
    const Box& area = mask_.area();
    const std::int64_t first = std::max(line.firstRow(), area.top);
    const std::int64_t last = std::min(line.lastRow(), area.bottom - 1);
    for (std::int64_t y = first; y <= last; ++y) mask_.markRun(line.row(y), y, ShapeMask::Outline);
  }

  ShapeMask& mask_;
  int width_;
  std::uint32_t dashes_;
  std::int64_t steps_ = 0;
};

// Even-odd interior of a closed polygon: a pixel is inside when a ray from its coordinates
// crosses the edges an odd number of times (edges own their top end, not their bottom end).
void markEvenOdd(ShapeMask& mask, std::span<const Point> points) {
  const Box& area = mask.area();
  std::vector<double> crossings;
  for (std::int64_t y = area.top; y < area.bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      if (std::min(a.y, b.y) > y || std::max(a.y, b.y) <= y) continue;
      const double t = (double(y) - a.y) / (double(b.y) - a.y);
      crossings.push_back(a.x + t * (double(b.x) - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const double from = std::max(std::ceil(crossings[k]), double(area.left));
      const double to = std::min(std::ceil(crossings[k + 1]), double(area.right));
      if (from < to)
        mask.markRun({static_cast<std::int64_t>(from), static_cast<std::int64_t>(to)}, y,
                     ShapeMask::Interior);
    }
  }
}

Box boundsOf(std::span<const Point> points) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    box.left = std::min<std::int64_t>(box.left, p.x);
    box.top = std::min<std::int64_t>(box.top, p.y);
    box.right = std::max<std::int64_t>(box.right, p.x);
    box.bottom = std::max<std::int64_t>(box.bottom, p.y);
  }
  box.right += 1;
  box.bottom += 1;
  return box;
}

// Angles as seen on the screen: counter-clockwise positive with y pointing down.
double screenAngle(double dx, double dy) {
  return std::atan2(-dy, dx);
}

double wrappedAngle(double angle) {
  angle = std::fmod(angle, kFullTurn);
  return angle < 0.0 ? angle + kFullTurn : angle;
}

// The wedge of an ellipse between two rays from its centre, counter-clockwise from the first.
// Pixels are tested from the centre pixel towards the pixels where the radii end, the same
// points the radii are drawn between, so the fill meets the radii without gaps.
class Wedge {
 public:
  Wedge(const RoundedBox& ellipse, Point64 towardsStart, Point64 towardsEnd)
      : ellipse_(ellipse),
        cx_(ellipse.centreX()),
        cy_(ellipse.centreY()),
        centre_{static_cast<std::int64_t>(std::floor(cx_)),
                static_cast<std::int64_t>(std::floor(cy_))},
        start_(directionTo(towardsStart)),
        end_(directionTo(towardsEnd)),
        startEnd_(rayEnd(start_)),
        finishEnd_(rayEnd(end_)) {
    const double trueSweep =
        wrappedAngle(screenAngle(end_.x, end_.y) - screenAngle(start_.x, start_.y));
    startAngle_ = pixelAngle(startEnd_.pixel, start_);
    sweep_ = wrappedAngle(pixelAngle(finishEnd_.pixel, end_) - startAngle_);
    // Rounding the radii to pixels must not turn a nearly full pie into a sliver or back.
    if (trueSweep == 0.0 || (trueSweep > kFullTurn / 2 && sweep_ < trueSweep - kFullTurn / 2))
      sweep_ = kFullTurn;
    else if (trueSweep < kFullTurn / 2 && sweep_ > trueSweep + kFullTurn / 2)
      sweep_ = 0.0;
  }

  bool containsPixel(std::int64_t x, std::int64_t y) const {
    const double angle = screenAngle(double(x - centre_.x), double(y - centre_.y));
    return wrappedAngle(angle - startAngle_) <= sweep_;
  }

  bool full() const { return sweep_ >= kFullTurn; }
  Point64 centrePixel() const { return centre_; }

  // The point where a ray meets the ellipse (relative to the centre), and the pixel half a
  // pixel inside it.
  struct RayEnd {
    double dx = 0.0;
    double dy = 0.0;
    Point64 pixel;
  };
  const RayEnd& startEnd() const { return startEnd_; }
  const RayEnd& finishEnd() const { return finishEnd_; }

 private:
  struct Direction {
    double x = 1.0;
    double y = 0.0;
  };

  Direction directionTo(Point64 p) const {
    const double dx = double(p.x) - cx_;
    const double dy = double(p.y) - cy_;
    if (dx == 0.0 && dy == 0.0) return {};
    const double length = std::hypot(dx, dy);
    return {dx / length, dy / length};
  }

  RayEnd rayEnd(Direction d) const {
    const double a = ellipse_.halfWidth();
    const double b = ellipse_.halfHeight();
    const double reach = 1.0 / std::hypot(d.x / a, d.y / b);
    const double inside = std::max(reach - 0.5, 0.0);
    return {d.x * reach,
            d.y * reach,
            {static_cast<std::int64_t>(std::floor(cx_ + d.x * inside)),
             static_cast<std::int64_t>(std::floor(cy_ + d.y * inside))}};
  }

  // Angle from the centre pixel to a radius end; the ideal direction when they coincide.
  double pixelAngle(Point64 end, Direction ideal) const {
    if (end.x == centre_.x && end.y == centre_.y) return screenAngle(ideal.x, ideal.y);
    return screenAngle(double(end.x - centre_.x), double(end.y - centre_.y));
  }

  const RoundedBox& ellipse_;
  double cx_, cy_;
  Point64 centre_;
  Direction start_, end_;
  RayEnd startEnd_, finishEnd_;
  double startAngle_ = 0.0;
  double sweep_ = kFullTurn;
};

}  // namespace

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  drawRoundedBox(*this, orderedBox(x1, y1, x2, y2), 0.0, 0.0);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  const Box box = orderedBox(x1, y1, x2, y2);
  drawRoundedBox(*this, box, double(box.width()) / 2.0, double(box.height()) / 2.0);
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  const Box box = orderedBox(x1, y1, x2, y2);
  const std::int64_t cw = std::min(std::abs(std::int64_t{cornerWidth}), box.width());
  const std::int64_t ch = std::min(std::abs(std::int64_t{cornerHeight}), box.height());
  drawRoundedBox(*this, box, double(cw) / 2.0, double(ch) / 2.0);
}

void Canvas::polygon(std::span<const Point> points) {
  if (points.size() < 2 || raster_->empty()) return;
  const bool outlined = pen.style != PenStyle::Clear;
  const BrushPainter brushPainter(*raster_, brush, pen.mode);
  if (!outlined && !brushPainter.paintsAnything()) return;
  const std::int64_t reach = outlined ? outlineWidth(pen) / 2 + 1 : 0;
  const Box area = intersect(grown(boundsOf(points), reach), rasterBox(*raster_));
  if (area.empty()) return;

  ShapeMask mask(area);
  if (outlined) {
    OutlineTracer tracer(mask, pen);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      tracer.line({a.x, a.y}, {b.x, b.y}, false);
    }
  }
  if (brushPainter.paintsAnything()) markEvenOdd(mask, points);
  mask.apply(PenPainter(*raster_, pen.colour, pen.mode), brushPainter);
}

void Canvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const Box box = orderedBox(x1, y1, x2, y2);
  if (box.empty() || raster_->empty()) return;
  const bool outlined = pen.style != PenStyle::Clear;
  const int penWidth = outlined ? outlineWidth(pen) : 0;
  const Box area = intersect(grown(box, penWidth / 2 + 1), rasterBox(*raster_));
  if (area.empty()) return;

  const RoundedBox ellipse(box, double(box.width()) / 2.0, double(box.height()) / 2.0);
  const Wedge wedge(ellipse, {x3, y3}, {x4, y4});
  const OutlinePosition position(ellipse);
  const BrushPainter brushPainter(*raster_, brush, pen.mode);
  const bool filled = brushPainter.paintsAnything();
  ShapeMask mask(area);
  OutlineTracer tracer(mask, pen);

  // Outline: the radius to the start, the arc counter-clockwise, the radius back.
  const Wedge::RayEnd& start = wedge.startEnd();
  const Wedge::RayEnd& finish = wedge.finishEnd();
  const double arcStart = position.clockwise(start.dx, start.dy);
  const double arcLength =
      wedge.full()
          ? position.length()
          : double(position.wrappedStep(arcStart - position.clockwise(finish.dx, finish.dy)));
  if (outlined) tracer.line(wedge.centrePixel(), start.pixel, true);
  const std::int64_t arcFirstStep = tracer.steps();

  const OutlinedRows rows(ellipse, area.top, area.bottom - 1, penWidth);
  for (std::int64_t y = area.top; y < area.bottom; ++y) {
    const Span full = clampSpan(rows.full(y), area);
    const Span inner = rows.interior(y);
    for (std::int64_t x = full.begin; x < full.end; ++x) {
      if (!wedge.containsPixel(x, y)) continue;
      if (x >= inner.begin && x < inner.end) {
        if (filled) mask.mark(x, y, ShapeMask::Interior);
      } else if (outlined) {
        const std::uint64_t along =
            position.wrappedStep(arcStart - position.clockwiseAtPixel(x, y));
        mask.mark(x, y, tracer.cellAt(static_cast<std::uint64_t>(arcFirstStep) + along));
      }
    }
  }
  if (outlined) {
    tracer.skip(static_cast<std::int64_t>(arcLength));
    tracer.line(finish.pixel, wedge.centrePixel(), true);
  }
  mask.apply(PenPainter(*raster_, pen.colour, pen.mode), brushPainter);
}

}  // namespace vorlane
