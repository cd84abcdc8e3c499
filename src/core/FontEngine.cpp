/*
 * Turns a Font and a UTF-8 string into pixel sizes and antialiased glyph coverage with FreeType,
 * letting fontconfig choose the font file. A Font is reduced to a FaceKey, which finds or loads a
 * LoadedFace in a bounded cache. Each face works out its line metrics once when it loads and
 * renders glyphs into its own bounded cache on first use. measure and layout decode the text and
 * sum glyph advances, and layout also places each glyph image. measure, layout and forget each
 * hold one mutex for their whole run, so clearing a cache never frees a face that another call is
 * using.
 */
#include "core/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace vorlane {

namespace {

// Converts points to pixels: 12 points is 12 * 96 / 72 = 16 pixels per em.
constexpr double kDotsPerInch = 96.0;
constexpr int kLargestPointSize = 1000;  // keeps glyph images within reason
constexpr std::size_t kMostFaces = 32;
constexpr std::size_t kMostGlyphsPerFace = 4096;

int roundedPixels(FT_Pos value26_6) {
  return static_cast<int>((value26_6 + 32) >> 6);
}
int pixelsUp(FT_Pos value26_6) {
  return static_cast<int>((value26_6 + 63) >> 6);
}

struct FaceKey {
  std::string name;
  int points = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator<(const FaceKey& a, const FaceKey& b) {
    return std::tie(a.name, a.points, a.bold, a.italic) <
           std::tie(b.name, b.points, b.bold, b.italic);
  }
};

// Clamping to -1000 before abs keeps abs defined for the most negative int. The result is a size
// from 0 to 1000 with its sign dropped, so -12 and 12 share one face, and a size of 0 leads to an
// unusable face. An empty name asks fontconfig for its sans-serif family.
FaceKey keyOf(const Font& font) {
  const int points = std::min(std::abs(std::max(font.size, -kLargestPointSize)), kLargestPointSize);
  return {font.name.empty() ? std::string("sans-serif") : font.name, points, font.bold,
          font.italic};
}

struct Glyph {
  int advance = 0;
  std::shared_ptr<const GlyphImage> image;
};

// What fontconfig chose for a font description.
struct FontFile {
  std::string path;
  int index = 0;
  bool needsEmboldening = false;
  bool needsSlanting = false;
};

// Builds a pattern from the key and applies the configuration's substitutions, then fontconfig's
// defaults, in the order matching expects. It then takes the best match's file and face index. The
// matched weight and slant decide what must be synthesised: bold when bold was asked but the match
// is below demibold, italic when italic was asked but the match is roman.
bool findFontFile(FcConfig* config, const FaceKey& key, FontFile& found) {
  if (!config) return false;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(key.name.c_str()));
  FcPatternAddDouble(pattern, FC_SIZE, key.points);
  FcPatternAddDouble(pattern, FC_DPI, kDotsPerInch);
  FcPatternAddInteger(pattern, FC_WEIGHT, key.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, key.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* file = nullptr;
  const bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
  if (ok) {
    found.path = reinterpret_cast<const char*>(file);
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    found.index = index;
    found.needsEmboldening = key.bold && weight < FC_WEIGHT_DEMIBOLD;
    found.needsSlanting = key.italic && slant == FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  return ok;
}

// Row of a FreeType bitmap, whichever way its rows run in memory.
const unsigned char* bitmapRow(const FT_Bitmap& bitmap, unsigned row) {
  // A negative pitch means the rows are stored bottom-up, so the requested row is counted from the
  // end of the buffer.
  if (bitmap.pitch >= 0) return bitmap.buffer + static_cast<std::size_t>(row) * bitmap.pitch;
  return bitmap.buffer + static_cast<std::size_t>(bitmap.rows - 1 - row) * -bitmap.pitch;
}

std::shared_ptr<const GlyphImage> copyBitmap(const FT_GlyphSlot slot) {
  auto image = std::make_shared<GlyphImage>();
  const FT_Bitmap& bitmap = slot->bitmap;
  image->left = slot->bitmap_left;
  image->top = slot->bitmap_top;
  const bool gray = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  // Pixel modes other than gray and mono keep the offsets but leave coverage empty, which layout
  // treats as nothing to draw.
  if (!gray && !mono) return image;
  image->width = static_cast<int>(bitmap.width);
  image->rows = static_cast<int>(bitmap.rows);
  image->coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
  // Scales coverage to 0..255. With 256 gray levels, levels is 255 and values pass through
  // unchanged; mono bits of 0 or 1 become 0 or 255.
  const int levels = gray ? std::max<int>(bitmap.num_grays - 1, 1) : 1;
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    const unsigned char* source = bitmapRow(bitmap, y);
    std::uint8_t* target = image->coverage.data() + static_cast<std::size_t>(y) * bitmap.width;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      // Mono rows pack eight pixels per byte, most significant bit first: x = 10 reads bit 5 of
      // byte 1.
      const int value = gray ? source[x] : (source[x >> 3] >> (7 - (x & 7))) & 1;
      target[x] = static_cast<std::uint8_t>(value * 255 / levels);
    }
  }
  return image;
}

// One opened face at one size, with its line metrics and the glyphs rendered so far.
class LoadedFace {
 public:
  LoadedFace(FT_Library library, FcConfig* config, const FaceKey& key) {
    FontFile file;
    // Any failure leaves face_ null, so usable() is false and measure and layout give empty
    // results for this key.
    if (!library || key.points <= 0 || !findFontFile(config, key, file)) return;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face_) != 0) {
      face_ = nullptr;
      return;
    }
    if (FT_Set_Char_Size(face_, 0, key.points * 64, static_cast<FT_UInt>(kDotsPerInch),
                         static_cast<FT_UInt>(kDotsPerInch)) != 0) {
      FT_Done_Face(face_);
      face_ = nullptr;
      return;
    }
    embolden_ = file.needsEmboldening;
    slant_ = file.needsSlanting;
    readLineMetrics();
  }
  ~LoadedFace() {
    if (face_) FT_Done_Face(face_);
  }
  LoadedFace(const LoadedFace&) = delete;
  LoadedFace& operator=(const LoadedFace&) = delete;

  bool usable() const { return face_ != nullptr; }
  int ascent() const { return ascent_; }
  int height() const { return ascent_ + descent_; }
  TextLayout::Rule underline() const { return underline_; }
  TextLayout::Rule strikeOut() const { return strikeOut_; }

  // When the cache holds 4096 glyphs it is emptied before the new one is added. The returned
  // reference therefore lasts only until a later call clears the cache, but glyph images outlive
  // the clearing through their shared_ptr.
  const Glyph& glyph(char32_t codePoint) {
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    if (glyphs_.size() >= kMostGlyphsPerFace) glyphs_.clear();
    return glyphs_.emplace(codePoint, render(codePoint)).first->second;
  }

 private:
  void readLineMetrics() {
    const FT_Size_Metrics& metrics = face_->size->metrics;
    ascent_ = std::max(pixelsUp(metrics.ascender), 0);
    descent_ = std::max(pixelsUp(-metrics.descender), 0);
    const FT_Fixed scale = metrics.y_scale;
    const bool scalable = FT_IS_SCALABLE(face_);

    const int underlineThickness =
        scalable ? roundedPixels(FT_MulFix(face_->underline_thickness, scale)) : 1;
    underline_.thickness = std::max(underlineThickness, 1);
    // FreeType gives an underline position below the baseline as a negative value, so subtracting
    // its scaled size from the ascent measures down from the box top. For example, ascent 15 and
    // position -2 px give centre 17, and with thickness 3 the top is 16. Faces that do not scale
    // put the underline halfway down the descent.
    const int underlineCentre =
        scalable ? ascent_ - roundedPixels(FT_MulFix(face_->underline_position, scale))
                 : ascent_ + descent_ / 2;
    underline_.top = underlineCentre - (underline_.thickness - 1) / 2;

    const auto* os2 =
        scalable ? static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2)) : nullptr;
    // Uses the OS/2 strike-out metrics when that table exists, is not marked with version 0xFFFF
    // and has a positive size. Otherwise the strike-out borrows the underline's thickness and its
    // top sits ascent * 3 / 10 above the baseline: ascent 15 gives top 15 - 4 = 11.
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
      strikeOut_.thickness = std::max(roundedPixels(FT_MulFix(os2->yStrikeoutSize, scale)), 1);
      strikeOut_.top = ascent_ - roundedPixels(FT_MulFix(os2->yStrikeoutPosition, scale));
    } else {
      strikeOut_.thickness = underline_.thickness;
      strikeOut_.top = ascent_ - ascent_ * 3 / 10;
    }
  }

  Glyph render(char32_t codePoint) {
    Glyph result;
    // A code point the face lacks maps to glyph index 0, the font's missing-glyph shape.
    const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return result;
    FT_GlyphSlot slot = face_->glyph;
    // Bold and italic are synthesised on the loaded glyph before the advance is read and before
    // rendering, for matches that lacked them.
    if (embolden_) FT_GlyphSlot_Embolden(slot);
    if (slant_) FT_GlyphSlot_Oblique(slot);
    result.advance = roundedPixels(slot->advance.x);
    // Glyphs already in bitmap form are not rendered again. A failed render keeps the advance but
    // gives no image, so the pen still moves.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
      return result;
    result.image = copyBitmap(slot);
    return result;
  }

  FT_Face face_ = nullptr;
  bool embolden_ = false;
  bool slant_ = false;
  int ascent_ = 0;
  int descent_ = 0;
  TextLayout::Rule underline_;
  TextLayout::Rule strikeOut_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// Classic full hinting (both directions), so glyph advances come out as whole pixels the way
// the desktop's own text measures them.
void useClassicHinting(FT_Library library) {
  FT_UInt version = TT_INTERPRETER_VERSION_35;
  FT_Property_Set(library, "truetype", "interpreter-version", &version);
}

}  // namespace

struct FontEngine::Impl {
  std::mutex mutex;
  FT_Library library = nullptr;
  FcConfig* fonts = nullptr;  // our own configuration, so we leave the program-wide one alone
  std::map<FaceKey, std::unique_ptr<LoadedFace>> faces;

  // Either initialisation can fail; a null library or configuration makes every face unusable
  // rather than throwing.
  Impl() {
    if (FT_Init_FreeType(&library) != 0)
      library = nullptr;
    else
      useClassicHinting(library);
    fonts = FcInitLoadConfigAndFonts();
  }
  ~Impl() {
    // Faces are freed first because each holds an FT_Face from library, which must still exist
    // when the face is released.
    faces.clear();
    if (library) FT_Done_FreeType(library);
    if (fonts) FcConfigDestroy(fonts);
  }

  LoadedFace& face(const Font& font) {
    FaceKey key = keyOf(font);
    auto found = faces.find(key);
    if (found != faces.end()) return *found->second;
    // At 32 faces the whole cache is dropped before loading. A face that failed to load is cached
    // too, so a missing font is not looked up again on every call.
    if (faces.size() >= kMostFaces) faces.clear();
    auto loaded = std::make_unique<LoadedFace>(library, fonts, key);
    return *faces.emplace(std::move(key), std::move(loaded)).first->second;
  }
};

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}
FontEngine::~FontEngine() = default;

FontEngine& FontEngine::instance() {
  static FontEngine engine;
  return engine;
}

Size FontEngine::measure(const Font& font, std::string_view text) {
  std::lock_guard lock(impl_->mutex);
  LoadedFace& face = impl_->face(font);
  if (!face.usable()) return {};
  std::int64_t width = 0;
  // Advances are summed in 64 bits and clamped to the int range; the height comes from the face,
  // not from the glyphs.
  for (char32_t codePoint : decodeText(text)) width += face.glyph(codePoint).advance;
  return {static_cast<int>(std::clamp<std::int64_t>(width, 0, INT32_MAX)), face.height()};
}

TextLayout FontEngine::layout(const Font& font, std::string_view text) {
  std::lock_guard lock(impl_->mutex);
  LoadedFace& face = impl_->face(font);
  TextLayout result;
  if (!face.usable()) return result;
  std::int64_t penX = 0;
  for (char32_t codePoint : decodeText(text)) {
    const Glyph& glyph = face.glyph(codePoint);
    // Glyphs with no image or empty coverage, such as a space, get no entry but still advance the
    // pen.
    if (glyph.image && !glyph.image->coverage.empty())
      result.glyphs.push_back({static_cast<int>(penX), glyph.image});
    penX = std::min<std::int64_t>(penX + glyph.advance, INT32_MAX);
  }
  result.width = static_cast<int>(std::max<std::int64_t>(penX, 0));
  result.height = face.height();
  result.ascent = face.ascent();
  result.underline = face.underline();
  result.strikeOut = face.strikeOut();
  return result;
}

void FontEngine::forget(const Font& font) {
  std::lock_guard lock(impl_->mutex);
  // TextLayouts made earlier keep their glyph images after the face is erased.
  impl_->faces.erase(keyOf(font));
}

std::vector<char32_t> decodeText(std::string_view text) {
  std::vector<char32_t> result;
  result.reserve(text.size());
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = byteAt(i);
    // The lead byte fixes the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and
    // 11110xxx gives 4. Continuation bytes and 0xF8 upward get 0 and fail.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    char32_t codePoint = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    // A sequence cut off by the end of the text fails, so a lone 0xE9 at the end comes out as
    // U+00E9.
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const unsigned char next = byteAt(i + k);
      valid = (next & 0xC0) == 0x80;
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // For example, C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, which is valid. C0 80 gives 0, below the
    // 0x80 minimum for two bytes, so it is refused.
    valid = valid && (length == 1 || (codePoint >= kSmallest[length] && codePoint <= 0x10FFFF &&
                                      (codePoint < 0xD800 || codePoint > 0xDFFF)));
    if (length == 1) codePoint = lead;
    // An invalid sequence yields only its lead byte and moves on by one, so the following bytes
    // are tried again as leads: C0 80 gives U+00C0 then U+0080.
    if (!valid) {
      result.push_back(lead);
      ++i;
      continue;
    }
    result.push_back(codePoint);
    i += static_cast<std::size_t>(length);
  }
  return result;
}

}  // namespace vorlane
