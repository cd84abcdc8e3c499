#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Canvas.h"
#include "core/Geometry.h"

namespace vorlane {

// An antialiased glyph: coverage 0..255, rows top first. left is the offset of the first
// column from the pen position, top the height of the first row above the baseline.
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;
};

// A line of text laid out in one font; positions are relative to the top-left corner of the
// text's box (width x height, the baseline `ascent` rows below the top).
struct TextLayout {
  struct PlacedGlyph {
    int x = 0;  // pen position
    std::shared_ptr<const GlyphImage> image;
  };
  // A horizontal bar across the text (underline, strike-out).
  struct Rule {
    int top = 0;
    int thickness = 0;
  };
  int width = 0;
  int height = 0;
  int ascent = 0;
  std::vector<PlacedGlyph> glyphs;
  Rule underline;
  Rule strikeOut;
};

// FreeType rendering of fonts found through fontconfig, with the faces and glyphs cached.
// Sizes are points at 96 dpi. A font that cannot be found measures 0 x 0 and draws nothing.
// Safe to call from several threads.
class FontEngine {
 public:
  static FontEngine& instance();

  Size measure(const Font& font, std::string_view text);
  TextLayout layout(const Font& font, std::string_view text);
  // Drops the cached face (and its glyphs) for this font.
  void forget(const Font& font);

  FontEngine(const FontEngine&) = delete;
  FontEngine& operator=(const FontEngine&) = delete;

 private:
  FontEngine();
  ~FontEngine();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Code points of text given as UTF-8; bytes that are not valid UTF-8 stand for themselves
// (Latin-1).
std::vector<char32_t> decodeText(std::string_view text);

}  // namespace vorlane
