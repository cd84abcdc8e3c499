// Drawing rasters onto a canvas: placed 1:1, stretched, or a scaled area of another canvas,
// combined with the destination by the copy mode (any ternary raster operation).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "core/Canvas.h"
#include "core/LineStepping.h"
#include "core/Raster.h"
#include "core/RasterOps.h"

namespace vorlane {

namespace {

using linestep::Wide;

// One axis of a transfer: destination pixels [destStart, destStart + destLength) show source
// pixels [sourceStart, sourceStart + sourceLength), mirrored when the two were given in opposite
// directions.
struct Axis {
  std::int64_t destStart = 0;
  std::int64_t destLength = 0;
  std::int64_t sourceStart = 0;
  std::int64_t sourceLength = 0;
  bool mirrored = false;
};

std::optional<Axis> makeAxis(std::int64_t dest1, std::int64_t dest2, std::int64_t source1,
                             std::int64_t source2) {
  if (dest1 == dest2 || source1 == source2) return std::nullopt;
  return Axis{std::min(dest1, dest2), std::max(dest1, dest2) - std::min(dest1, dest2),
              std::min(source1, source2), std::max(source1, source2) - std::min(source1, source2),
              (dest2 < dest1) != (source2 < source1)};
}

// Source offset (from sourceStart) of the pixel whose centre is nearest the centre of
// destination offset i.
std::int64_t nearestOffset(const Axis& axis, std::int64_t i) {
  const Wide scaled = Wide(2 * i + 1) * Wide(axis.sourceLength) / Wide(2 * axis.destLength);
  const auto offset = static_cast<std::int64_t>(scaled);
  return axis.mirrored ? axis.sourceLength - 1 - offset : offset;
}

// Source pixels feeding one destination pixel, each with its share of the pixel's area.
struct Tap {
  std::int64_t source = 0;
  double weight = 0.0;
};

// For each destination pixel of [first, last), where its source pixels lie within
// [0, sourceLimit): a single nearest pixel, or for averaging every pixel it covers.
class AxisSampler {
 public:
  AxisSampler(const Axis& axis, std::int64_t first, std::int64_t last, std::int64_t sourceLimit,
              bool average)
      : first_(first) {
    for (std::int64_t d = first; d < last; ++d) {
      starts_.push_back(taps_.size());
      const std::int64_t i = d - axis.destStart;
      if (average)
        addCovered(axis, i, sourceLimit);
      else
        addNearest(axis, i, sourceLimit);
    }
    starts_.push_back(taps_.size());
  }

  // The taps of destination pixel d.
  const Tap* begin(std::int64_t d) const { return taps_.data() + starts_[index(d)]; }
  const Tap* end(std::int64_t d) const { return taps_.data() + starts_[index(d) + 1]; }
  bool empty(std::int64_t d) const { return begin(d) == end(d); }

 private:
  std::size_t index(std::int64_t d) const { return static_cast<std::size_t>(d - first_); }

  void addNearest(const Axis& axis, std::int64_t i, std::int64_t sourceLimit) {
    const std::int64_t source = axis.sourceStart + nearestOffset(axis, i);
    if (source >= 0 && source < sourceLimit) taps_.push_back({source, 1.0});
  }

  // Destination offset i covers [i * sourceLength, (i + 1) * sourceLength) and source offset j
  // covers [j * destLength, (j + 1) * destLength), in units of 1 / destLength source pixels.
  void addCovered(const Axis& axis, std::int64_t i, std::int64_t sourceLimit) {
    const Wide lo = Wide(i) * Wide(axis.sourceLength);
    const Wide hi = lo + Wide(axis.sourceLength);
    const Wide unit = Wide(axis.destLength);
    std::int64_t jFirst = static_cast<std::int64_t>(lo / unit);
    std::int64_t jEnd = static_cast<std::int64_t>((hi + unit - 1) / unit);
    // Keep to source offsets that land on the source raster.
    const std::int64_t validLo =
        axis.mirrored ? axis.sourceStart + axis.sourceLength - sourceLimit : -axis.sourceStart;
    const std::int64_t validHi = validLo + sourceLimit;
    jFirst = std::max(jFirst, validLo);
    jEnd = std::min(jEnd, validHi);
    for (std::int64_t j = jFirst; j < jEnd; ++j) {
      const Wide overlap = std::min(hi, Wide(j + 1) * unit) - std::max(lo, Wide(j) * unit);
      const std::int64_t offset = axis.mirrored ? axis.sourceLength - 1 - j : j;
      taps_.push_back({axis.sourceStart + offset, static_cast<double>(overlap)});
    }
  }

  std::int64_t first_;
  std::vector<std::size_t> starts_;
  std::vector<Tap> taps_;
};

// The source as seen by a transfer: a raster whose pixel (0, 0) stands at (originX, originY).
struct SourceView {
  const Raster* raster = nullptr;
  std::int64_t originX = 0;
  std::int64_t originY = 0;
};

// Copy of the part of a raster that a transfer reads, so it can write to the same raster.
Raster snapshot(const Raster& raster, const Axis& x, const Axis& y, SourceView& view) {
  const std::int64_t left = std::max<std::int64_t>(x.sourceStart, 0);
  const std::int64_t top = std::max<std::int64_t>(y.sourceStart, 0);
  const std::int64_t right = std::min<std::int64_t>(x.sourceStart + x.sourceLength, raster.width());
  const std::int64_t bottom =
      std::min<std::int64_t>(y.sourceStart + y.sourceLength, raster.height());
  Raster copy;
  if (left < right && top < bottom) {
    copy.setSize(static_cast<int>(right - left), static_cast<int>(bottom - top));
    for (std::int64_t row = top; row < bottom; ++row)
      std::memcpy(copy.row(static_cast<int>(row - top)),
                  raster.row(static_cast<int>(row)) + left * 3,
                  static_cast<std::size_t>(right - left) * 3);
  }
  view = {nullptr, left, top};
  return copy;
}

bool readsSource(std::uint8_t op) {
  return (op & 0x33) != ((op & 0xCC) >> 2);
}

class Transfer {
 public:
  Transfer(Canvas& dest, const Axis& x, const Axis& y, const SourceView& source)
      : dest_(dest.raster()),
        op_(rasterops::ternaryOperation(dest.copyMode)),
        patternColour_(dest.brush.colour & rasterops::kColourBits),
        pattern_(dest.brush.pattern.get()),
        x_(x),
        y_(y),
        source_(source) {}

  void run(bool average) {
    const std::int64_t left = std::max<std::int64_t>(x_.destStart, 0);
    const std::int64_t top = std::max<std::int64_t>(y_.destStart, 0);
    const std::int64_t right = std::min<std::int64_t>(x_.destStart + x_.destLength, dest_.width());
    const std::int64_t bottom =
        std::min<std::int64_t>(y_.destStart + y_.destLength, dest_.height());
    if (left >= right || top >= bottom) return;
    if (!readsSource(op_)) {
      combineWithoutSource(left, top, right, bottom);
      return;
    }
    if (op_ == 0xCC && isPlainCopy()) {
      copyRows(left, top, right, bottom);
      return;
    }
    const SourceView& s = source_;
    const AxisSampler columns(shifted(x_, s.originX), left, right, s.raster->width(), average);
    const AxisSampler rows(shifted(y_, s.originY), top, bottom, s.raster->height(), average);
    for (std::int64_t y = top; y < bottom; ++y) {
      if (rows.empty(y)) continue;
      for (std::int64_t x = left; x < right; ++x) {
        if (columns.empty(x)) continue;
        const Colour sourceColour = average
                                        ? averageOf(columns, x, rows, y)
                                        : s.raster->at(static_cast<int>(columns.begin(x)->source),
                                                       static_cast<int>(rows.begin(y)->source));
        combine(static_cast<int>(x), static_cast<int>(y), sourceColour);
      }
    }
  }

 private:
  // Same size, same direction: each destination row is a run of one source row.
  bool isPlainCopy() const {
    return !x_.mirrored && !y_.mirrored && x_.sourceLength == x_.destLength &&
           y_.sourceLength == y_.destLength;
  }

  void copyRows(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const Raster& source = *source_.raster;
    // Source pixel of destination (x, y) is (x + shiftX, y + shiftY) in the view's raster.
    const std::int64_t shiftX = x_.sourceStart - source_.originX - x_.destStart;
    const std::int64_t shiftY = y_.sourceStart - source_.originY - y_.destStart;
    left = std::max(left, -shiftX);
    right = std::min(right, source.width() - shiftX);
    top = std::max(top, -shiftY);
    bottom = std::min(bottom, source.height() - shiftY);
    if (left >= right) return;
    const std::size_t bytes = static_cast<std::size_t>(right - left) * 3;
    for (std::int64_t y = top; y < bottom; ++y)
      std::memcpy(dest_.row(static_cast<int>(y)) + left * 3,
                  source.row(static_cast<int>(y + shiftY)) + (left + shiftX) * 3, bytes);
  }

  // The axis with source coordinates taken relative to the view's raster.
  static Axis shifted(Axis axis, std::int64_t origin) {
    axis.sourceStart -= origin;
    return axis;
  }

  Colour averageOf(const AxisSampler& columns, std::int64_t x, const AxisSampler& rows,
                   std::int64_t y) const {
    double red = 0.0, green = 0.0, blue = 0.0, total = 0.0;
    for (const Tap* row = rows.begin(y); row != rows.end(y); ++row)
      for (const Tap* column = columns.begin(x); column != columns.end(x); ++column) {
        const double weight = row->weight * column->weight;
        const Colour c =
            source_.raster->at(static_cast<int>(column->source), static_cast<int>(row->source));
        red += weight * redOf(c);
        green += weight * greenOf(c);
        blue += weight * blueOf(c);
        total += weight;
      }
    const auto channel = [total](double sum) { return static_cast<int>(sum / total + 0.5); };
    return composeColour(channel(red), channel(green), channel(blue));
  }

  Colour patternAt(int x, int y) const {
    if (!pattern_ || pattern_->empty()) return patternColour_;
    return pattern_->at(x % pattern_->width(), y % pattern_->height());
  }

  void combine(int x, int y, Colour source) {
    if (op_ == 0xCC)
      dest_.put(x, y, source);
    else
      dest_.put(x, y, rasterops::ternary(op_, patternAt(x, y), source, dest_.at(x, y)));
  }

  void combineWithoutSource(std::int64_t left, std::int64_t top, std::int64_t right,
                            std::int64_t bottom) {
    for (std::int64_t y = top; y < bottom; ++y)
      for (std::int64_t x = left; x < right; ++x) combine(int(x), int(y), 0);
  }

  Raster& dest_;
  std::uint8_t op_;
  Colour patternColour_;
  const Raster* pattern_;
  Axis x_;
  Axis y_;
  SourceView source_;
};

void transfer(Canvas& dest, std::int64_t dl, std::int64_t dt, std::int64_t dr, std::int64_t db,
              const Raster& source, std::int64_t sl, std::int64_t st, std::int64_t sr,
              std::int64_t sb) {
  const std::optional<Axis> x = makeAxis(dl, dr, sl, sr);
  const std::optional<Axis> y = makeAxis(dt, db, st, sb);
  if (!x || !y || dest.raster().empty()) return;
  SourceView view{&source, 0, 0};
  Raster copy;
  if (&source == &dest.raster()) {
    copy = snapshot(source, *x, *y, view);
    view.raster = &copy;
  }
  Transfer(dest, *x, *y, view).run(dest.halftone);
}

}  // namespace

void Canvas::draw(int x, int y, const Raster& source) {
  transfer(*this, x, y, std::int64_t{x} + source.width(), std::int64_t{y} + source.height(), source,
           0, 0, source.width(), source.height());
}

void Canvas::stretchDraw(const Rect& dest, const Raster& source) {
  transfer(*this, dest.left, dest.top, dest.right, dest.bottom, source, 0, 0, source.width(),
           source.height());
}

void Canvas::copyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect) {
  transfer(*this, dest.left, dest.top, dest.right, dest.bottom, source.raster(), sourceRect.left,
           sourceRect.top, sourceRect.right, sourceRect.bottom);
}

}  // namespace vorlane
