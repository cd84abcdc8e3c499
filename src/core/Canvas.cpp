/*
 * Implements the Canvas's state copy, pixel access, lines, filled rectangles and text on its bound
 * raster. Rectangles are put in corner order and clamped to the raster by clipToRaster, giving a
 * Clipped range that fills and text boxes share. Lines go through linestep::stepLine: solid
 * copy-mode thin pens write bytes directly, other thin pens go through PenPainter, and wider pens
 * paint WideLine row spans. Text is laid out by the FontEngine singleton and drawn by TextPainter
 * in a fixed order: background, glyphs, then rules, each clipped to the requested rectangle.
 */
#include "core/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/CanvasPainters.h"
#include "core/FontEngine.h"
#include "core/LineStepping.h"
#include "core/Raster.h"
#include "core/RasterOps.h"

// State, pixels, lines, filled rectangles and text. Shapes live in CanvasShapes.cpp, raster
// drawing in CanvasTransfer.cpp.
namespace vorlane {

namespace {

using painters::BrushPainter;
using painters::PenPainter;

// The rows and columns of a rectangle (corners in any order) that lie on the raster.
struct Clipped {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool empty() const { return left >= right || top >= bottom; }
};

// Corners are swapped into order, then each coordinate is clamped to 0..width or 0..height, so
// right and bottom stay exclusive. For example, x1 = -5 and x2 = 20 on a width of 10 give 0..10,
// while x1 = 12 and x2 = 15 give 10..10, which is empty.
Clipped clipToRaster(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     const Raster& raster) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const auto within = [](std::int64_t v, int limit) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, limit));
  };
  return {within(x1, raster.width()), within(y1, raster.height()), within(x2, raster.width()),
          within(y2, raster.height())};
}

// The result may have left > right or top > bottom; empty() treats that as nothing to draw.
Clipped intersect(const Clipped& a, const Clipped& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Area must already lie on the raster. The first row is written pixel by pixel, then its bytes (3
// per pixel) are copied to every later row.
void fillSolid(Raster& raster, const Clipped& area, Colour colour) {
  if (area.empty()) return;
  for (int x = area.left; x < area.right; ++x) raster.put(x, area.top, colour);
  const std::uint8_t* first = raster.row(area.top) + area.left * 3;
  const std::size_t bytes = static_cast<std::size_t>(area.right - area.left) * 3;
  for (int y = area.top + 1; y < area.bottom; ++y)
    std::memcpy(raster.row(y) + area.left * 3, first, bytes);
}

void fillWithBrush(Raster& raster, const Brush& brush, const Clipped& area) {
  if (area.empty()) return;
  // A plain solid brush takes the row-copy path; hatches and patterns go through BrushPainter in
  // copy mode, which leaves hatch gaps untouched and skips a clear brush entirely.
  if (!brush.pattern && brush.style == BrushStyle::Solid) {
    fillSolid(raster, area, brush.colour & rasterops::kColourBits);
    return;
  }
  const BrushPainter painter(raster, brush, PenMode::Copy);
  if (!painter.paintsAnything()) return;
  for (int y = area.top; y < area.bottom; ++y) painter.paintRun(area.left, area.right, y);
}

// The common case, kept lean: a solid line in copy mode.
void thinCopyLine(Raster& raster, Colour colour, Point from, Point to) {
  // Pixel (x, y) is at y * stride + x * 3 and is stored blue, green, red. stepLine clips to the
  // raster's size, and false excludes the end pixel.
  std::uint8_t* const pixels = raster.data();
  const std::size_t stride = static_cast<std::size_t>(raster.stride());
  const auto blue = static_cast<std::uint8_t>(blueOf(colour));
  const auto green = static_cast<std::uint8_t>(greenOf(colour));
  const auto red = static_cast<std::uint8_t>(redOf(colour));
  linestep::stepLine(from.x, from.y, to.x, to.y, false, raster.width(), raster.height(),
                     [=](int x, int y, std::int64_t) {
                       std::uint8_t* p = pixels + static_cast<std::size_t>(y) * stride +
                                         static_cast<std::size_t>(x) * 3;
                       p[0] = blue;
                       p[1] = green;
                       p[2] = red;
                     });
}

void thinLine(Raster& raster, const Pen& pen, Point from, Point to) {
  // A pattern of 0 means a solid line, so dashOn is never consulted for it.
  const std::uint32_t dashes = rasterops::dashPattern(pen.style);
  if (dashes == 0 && pen.mode == PenMode::Copy) {
    thinCopyLine(raster, pen.colour, from, to);
    return;
  }
  const PenPainter painter(raster, pen.colour, pen.mode);
  if (dashes == 0) {
    linestep::stepLine(from.x, from.y, to.x, to.y, false, raster.width(), raster.height(),
                       [&](int x, int y, std::int64_t) { painter.paint(x, y); });
    return;
  }
  linestep::stepLine(from.x, from.y, to.x, to.y, false, raster.width(), raster.height(),
                     [&](int x, int y, std::int64_t step) {
                       // stepLine reports each pixel's step number along the line, which decides
                       // whether the dash is on there.
                       if (rasterops::dashOn(dashes, static_cast<std::uint64_t>(step)))
                         painter.paint(x, y);
                     });
}

void wideLine(Raster& raster, const Pen& pen, Point from, Point to) {
  const PenPainter painter(raster, pen.colour, pen.mode);
  const linestep::WideLine line(from.x, from.y, to.x, to.y, pen.width);
  // The row range and each row's span are both clamped to the raster, so the painter only sees
  // coordinates on the raster.
  const std::int64_t firstRow = std::max<std::int64_t>(line.firstRow(), 0);
  const std::int64_t lastRow = std::min<std::int64_t>(line.lastRow(), raster.height() - 1);
  for (std::int64_t y = firstRow; y <= lastRow; ++y) {
    const linestep::Span run = linestep::clampSpan(line.row(y), raster.width());
    if (!run.empty())
      painter.paintRun(static_cast<int>(run.begin), static_cast<int>(run.end), static_cast<int>(y));
  }
}

// Text drawing: background box, glyphs blended by coverage, underline and strike-out.
class TextPainter {
 public:
  TextPainter(Raster& raster, const Clipped& clip, const TextLayout& layout, Point origin)
      : raster_(raster), clip_(clip), layout_(layout), origin_(origin) {}

  void fillBackground(Colour colour) const {
    // The background box is the layout's width by height measured from the text origin, cut down
    // to the clip rectangle.
    fillSolid(raster_, intersect(clip_, box(0, 0, layout_.width, layout_.height)),
              colour & rasterops::kColourBits);
  }

  void drawGlyphs(Colour colour) const {
    // Each glyph is drawn at origin.x plus its placed x, on a baseline ascent rows below origin.y.
    for (const TextLayout::PlacedGlyph& placed : layout_.glyphs)
      drawGlyph(*placed.image, origin_.x + std::int64_t{placed.x},
                origin_.y + std::int64_t{layout_.ascent}, colour);
  }

  void drawRule(const TextLayout::Rule& rule, Colour colour) const {
    // A rule with zero or negative thickness draws nothing.
    if (rule.thickness <= 0) return;
    fillSolid(raster_, intersect(clip_, box(0, rule.top, layout_.width, rule.top + rule.thickness)),
              colour & rasterops::kColourBits);
  }

 private:
  // A rectangle given relative to the text's origin, clipped to the raster.
  Clipped box(int left, int top, int right, int bottom) const {
    return clipToRaster(origin_.x + std::int64_t{left}, origin_.y + std::int64_t{top},
                        origin_.x + std::int64_t{right}, origin_.y + std::int64_t{bottom}, raster_);
  }

  void drawGlyph(const GlyphImage& glyph, std::int64_t penX, std::int64_t baseline,
                 Colour colour) const {
    // glyph.left offsets from the pen position and glyph.top is the height above the baseline.
    // Coverage rows are glyph.width bytes each, and area lies inside the glyph's box, so the
    // indices below stay in range.
    const std::int64_t left = penX + glyph.left;
    const std::int64_t top = baseline - glyph.top;
    const Clipped area =
        intersect(clip_, clipToRaster(left, top, left + glyph.width, top + glyph.rows, raster_));
    for (int y = area.top; y < area.bottom; ++y) {
      const std::uint8_t* coverage = glyph.coverage.data() + (y - top) * glyph.width;
      for (int x = area.left; x < area.right; ++x) {
        const int alpha = coverage[x - left];
        if (alpha != 0) raster_.put(x, y, blend(raster_.at(x, y), colour, alpha));
      }
    }
  }

  static Colour blend(Colour under, Colour over, int alpha) {
    // Rounded weighted average per channel: alpha 255 gives the new colour and 0 the old. For
    // example, below 0, above 255 and alpha 128 give (32640 + 127) / 255 = 128.
    const auto channel = [alpha](int below, int above) {
      return (above * alpha + below * (255 - alpha) + 127) / 255;
    };
    return composeColour(channel(redOf(under), redOf(over)), channel(greenOf(under), greenOf(over)),
                         channel(blueOf(under), blueOf(over)));
  }

  Raster& raster_;
  Clipped clip_;
  const TextLayout& layout_;
  Point origin_;
};

}  // namespace

void Canvas::copyStateFrom(const Canvas& other) {
  // Everything but the raster binding is copied.
  pen = other.pen;
  brush = other.brush;
  font = other.font;
  copyMode = other.copyMode;
  penPos = other.penPos;
  halftone = other.halftone;
}

void Canvas::setPixel(int x, int y, Colour c) {
  if (raster_->contains(x, y)) raster_->put(x, y, c);
}

Colour Canvas::pixel(int x, int y) const {
  return raster_->contains(x, y) ? raster_->at(x, y) : 0xFFFFFFFFu;
}

void Canvas::lineTo(int x, int y) {
  const Point from = penPos;
  const Point to{x, y};
  // The position moves before the clear-pen and empty-raster checks, so even an invisible line
  // advances it.
  penPos = to;
  if (pen.style == PenStyle::Clear || raster_->empty()) return;
  // Widths of 1 or less, including 0 and negatives, draw the thin line.
  if (pen.width <= 1)
    thinLine(*raster_, pen, from, to);
  else
    wideLine(*raster_, pen, from, to);
}

void Canvas::fillRect(const Rect& r) {
  fillWithBrush(*raster_, brush, clipToRaster(r.left, r.top, r.right, r.bottom, *raster_));
}

void Canvas::textOut(int x, int y, std::string_view text) {
  // Text is clipped to the whole raster. The new pen x is summed in 64 bits and clamped, so x =
  // INT32_MAX - 5 with width 20 gives INT32_MAX instead of overflowing.
  textRect({0, 0, raster_->width(), raster_->height()}, x, y, text);
  penPos = {static_cast<int>(
                std::clamp<std::int64_t>(std::int64_t{x} + textWidth(text), INT32_MIN, INT32_MAX)),
            y};
}

void Canvas::textRect(const Rect& clip, int x, int y, std::string_view text) {
  const Clipped area = clipToRaster(clip.left, clip.top, clip.right, clip.bottom, *raster_);
  if (area.empty()) return;
  const TextLayout layout = FontEngine::instance().layout(font, text);
  // A layout with no height draws nothing, not even the background.
  if (layout.height <= 0) return;
  const TextPainter painter(*raster_, area, layout, {x, y});
  // Any non-clear brush style paints a solid background in the brush colour, ignoring hatch and
  // pattern; underline and strike-out are drawn after the glyphs, over them.
  if (brush.style != BrushStyle::Clear) painter.fillBackground(brush.colour);
  painter.drawGlyphs(font.colour);
  if (font.underline) painter.drawRule(layout.underline, font.colour);
  if (font.strikeOut) painter.drawRule(layout.strikeOut, font.colour);
}

int Canvas::textWidth(std::string_view text) const {
  return FontEngine::instance().measure(font, text).width;
}

int Canvas::textHeight(std::string_view text) const {
  return FontEngine::instance().measure(font, text).height;
}

void Canvas::refresh() {
  // Only the font cache holds state here; the engine drops its entry for this font.
  FontEngine::instance().forget(font);
}

}  // namespace vorlane
