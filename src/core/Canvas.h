#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Colour.h"
#include "core/Geometry.h"

namespace vorlane {

class Raster;

// The 16 binary raster operations, by their classic codes 1..16. Result bit for pen bit p and
// destination bit d: ((code - 1) >> ((p << 1) | d)) & 1.
enum class PenMode : int {
  Black = 1,
  NotMerge = 2,
  MaskNotPen = 3,
  NotCopy = 4,
  MaskPenNot = 5,
  Not = 6,
  Xor = 7,
  NotMask = 8,
  Mask = 9,
  NotXor = 10,
  Nop = 11,
  MergeNotPen = 12,
  Copy = 13,
  MergePenNot = 14,
  Merge = 15,
  White = 16,
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

enum class BrushStyle {
  Solid,
  Clear,
  Horizontal,
  Vertical,
  ForwardDiagonal,
  BackwardDiagonal,
  Cross,
  DiagonalCross
};

// Ternary raster operations (copy modes); the operation byte is (code >> 16) & 0xFF.
namespace copymode {
constexpr std::uint32_t SourceCopy = 0xCC0020;
constexpr std::uint32_t Blackness = 0x000042;
constexpr std::uint32_t DestinationInvert = 0x550009;
constexpr std::uint32_t MergeCopy = 0xC000CA;
constexpr std::uint32_t MergePaint = 0xBB0226;
constexpr std::uint32_t NotSourceCopy = 0x330008;
constexpr std::uint32_t NotSourceErase = 0x1100A6;
constexpr std::uint32_t PatternCopy = 0xF00021;
constexpr std::uint32_t PatternInvert = 0x5A0049;
constexpr std::uint32_t PatternPaint = 0xFB0A09;
constexpr std::uint32_t SourceAnd = 0x8800C6;
constexpr std::uint32_t SourceErase = 0x440328;
constexpr std::uint32_t SourceInvert = 0x660046;
constexpr std::uint32_t SourcePaint = 0xEE0086;
constexpr std::uint32_t Whiteness = 0xFF0062;
}  // namespace copymode

struct Pen {
  Colour colour = colours::Black;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
};

struct Brush {
  Colour colour = colours::White;
  BrushStyle style = BrushStyle::Solid;
  std::shared_ptr<const Raster> pattern;  // used instead of colour and style when set
};

// A font description: family name as fontconfig understands it, size in points at 96 dpi.
struct Font {
  std::string name = "sans-serif";
  int size = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  Colour colour = colours::Black;
  friend bool operator==(const Font&, const Font&) = default;
};

// Drawing state and operations bound to one raster. Coordinates are pixels of the raster;
// whatever falls outside is clipped away silently. Every operation touches each pixel at
// most once, so drawing a shape twice with the not-xor pen mode restores the raster.
class Canvas {
 public:
  explicit Canvas(Raster& raster) : raster_(&raster) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // State; copied with the raster.
  Pen pen;
  Brush brush;
  Font font;
  std::uint32_t copyMode = copymode::SourceCopy;
  Point penPos;
  bool halftone = false;  // stretching averages source pixels instead of picking one

  void copyStateFrom(const Canvas& other);

  void setPixel(int x, int y, Colour c);
  // 0xFFFFFFFF outside the raster.
  Colour pixel(int x, int y) const;

  void moveTo(int x, int y) { penPos = {x, y}; }
  // From the current position to (x, y), the end pixel excluded.
  void lineTo(int x, int y);
  void rectangle(int x1, int y1, int x2, int y2);
  void rectangle(const Rect& r) { rectangle(r.left, r.top, r.right, r.bottom); }
  void fillRect(const Rect& r);
  void ellipse(int x1, int y1, int x2, int y2);
  void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  void polygon(std::span<const Point> points);
  void pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  void textOut(int x, int y, std::string_view text);
  void textRect(const Rect& clip, int x, int y, std::string_view text);
  int textWidth(std::string_view text) const;
  int textHeight(std::string_view text) const;

  // Raster drawing, combined by the copy mode.
  void draw(int x, int y, const Raster& source);
  void stretchDraw(const Rect& dest, const Raster& source);
  void copyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect);

  // Forgets cached objects; the state itself is always read afresh, so this only matters to
  // the font cache.
  void refresh();

  Raster& raster() { return *raster_; }
  const Raster& raster() const { return *raster_; }

 private:
  friend class Raster;
  Raster* raster_;
};

}  // namespace vorlane
