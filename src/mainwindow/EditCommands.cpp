/*
 * Carries out the main window's area edits and clipboard commands on the picture. The arm handlers
 * only record an area_edit mode in ProgramState. ApplyAreaEdit then applies that mode to the
 * rectangle spanned by DragOrigin and DragPoint, clamped to the picture for cropping and copying,
 * and then clears the mode. Copies put the picture or an area on the host clipboard, after which
 * UpdatePasteCommands enables or disables the paste items according to whether the clipboard holds
 * a bitmap. Pastes check the bitmap's size before taking it.
 */
#include "mainwindow/EditCommands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// The menu items and buttons whose enabled state follows the clipboard. Any that the window does
// not have are skipped.
constexpr const char* kPasteItems[] = {"EditPasteAll", "EditPasteIntoArea", "PasteBtn",
                                       "PasteAreaBtn"};

// The area within the picture: an area edit neither invents pixels beyond its edges nor
// copies them.
Rect areaOnPicture(const Session& s) {
  const Rect a = dragArea(s);
  const int w = s.ImageSurface.width(), h = s.ImageSurface.height();
  // Each edge is clamped on its own. A drag from x -10 to 50 on a 40-pixel-wide picture becomes 0
  // to 40, and an area wholly outside the picture collapses to zero width or height.
  Rect r{std::clamp(a.left, 0, w), std::clamp(a.top, 0, h), std::clamp(a.right, 0, w),
         std::clamp(a.bottom, 0, h)};
  return r;
}

// A 24-bit copy of an area of the picture, taken 1:1.
Raster copyOf(Session& s, const Rect& area) {
  Raster copy(area.width(), area.height());
  copy.canvas().copyMode = copymode::SourceCopy;
  // The source is the area on the picture and the destination the whole new raster. Both have the
  // same size, so nothing is stretched.
  copy.canvas().copyRect({0, 0, area.width(), area.height()}, s.ImageSurface.canvas(), area);
  return copy;
}

// Clamping can leave zero width or height, and either one makes the area count as empty.
bool empty(const Rect& r) {
  return r.width() <= 0 || r.height() <= 0;
}

// The clipboard's bitmap, when it holds one that can be taken; a bitmap too large is refused
// with a message.
std::optional<Raster> clipboardPicture(Session& s) {
  // The size is checked before clipboardBitmap is called, so an oversized bitmap is never fetched.
  const std::optional<Size> size = s.host.clipboardBitmapSize();
  if (!size) return std::nullopt;
  if (size->width > kMaxClipboardSide || size->height > kMaxClipboardSide ||
      static_cast<long long>(size->width) * size->height > kMaxClipboardPixels) {
    s.host.message("The clipboard's bitmap is too large to paste: " + std::to_string(size->width) +
                       " x " + std::to_string(size->height),
                   "Paste Error");
    return std::nullopt;
  }
  Raster bitmap;
  // A failed fetch returns nothing and shows no message.
  if (!s.host.clipboardBitmap(bitmap)) return std::nullopt;
  return bitmap;
}

void putOnClipboard(Session& s, const Raster& bitmap) {
  if (bitmap.empty()) return;
  s.host.setClipboardBitmap(bitmap);
  // Refreshes the paste items after the clipboard has changed.
  UpdatePasteCommands(s);
}

void crop(Session& s) {
  const Rect area = areaOnPicture(s);
  // An area without width or height leaves an empty picture (0 x 0).
  Raster cropped = empty(area) ? Raster() : copyOf(s, area);
  // The picture is replaced by the copy, so its size becomes the area's size, or 0 x 0.
  s.ImageSurface.assign(cropped);
}

void cutOutInner(Session& s) {
  const Rect area = areaOnPicture(s);
  if (empty(area)) return;
  // The area is copied to the clipboard before it is whitened, so the clipboard holds the original
  // pixels.
  putOnClipboard(s, copyOf(s, area));
  Canvas& c = s.ImageSurface.canvas();
  // Copying the area onto itself in Whiteness mode fills it with white.
  c.copyMode = copymode::Whiteness;
  c.copyRect(area, c, area);
  // Restores SourceCopy so that later copies on the picture's canvas copy pixels again.
  c.copyMode = copymode::SourceCopy;
}

void pasteIntoArea(Session& s) {
  // Uses the unclamped drag area, so the pasted bitmap is fitted to the dragged rectangle even
  // where it extends past the picture.
  const Rect area = dragArea(s);
  if (empty(area)) return;
  // stretchDraw scales the clipboard bitmap to the area, whatever its own size.
  if (const auto bitmap = clipboardPicture(s)) s.ImageSurface.canvas().stretchDraw(area, *bitmap);
}

void pasteAll(Session& s) {
  const auto bitmap = clipboardPicture(s);
  if (!bitmap) return;
  // A zoomed view would bring the old picture back on UnZoom.
  s.state.ZoomActive = 0;
  s.ImageSurface.assign(*bitmap);
  s.host.pictureChanged();
}

void armAreaEdit(Registry& r, const char* name, const char* caption, const char* hint, int mode) {
  // The handler only arms the mode; nothing changes on the picture until ApplyAreaEdit runs.
  r.addHandler({.name = name,
                .caption = caption,
                .window = "TMainForm",
                .run = [mode](Session& s) { s.state.AreaEditMode = mode; },
                .hint = hint});
}

void addCommand(Registry& r, const char* name, const char* caption, const char* hint,
                void (*run)(Session&)) {
  r.addHandler({.name = name, .caption = caption, .window = "TMainForm", .run = run, .hint = hint});
}

}  // namespace

Rect dragArea(const Session& s) {
  const Point a = s.state.DragOrigin, b = s.state.DragPoint;
  // Normalises the two drag corners. For example, origin (50, 20) and point (10, 60) give left 10,
  // top 20, right 50 and bottom 60.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void ApplyAreaEdit(Session& s) {
  switch (s.state.AreaEditMode) {
    case area_edit::Crop:
      crop(s);
      break;
    case area_edit::CutOutInner:
      cutOutInner(s);
      break;
    case area_edit::CopyArea:
      if (const Rect area = areaOnPicture(s); !empty(area)) putOnClipboard(s, copyOf(s, area));
      break;
    case area_edit::PasteIntoArea:
      pasteIntoArea(s);
      break;
    // With no armed mode nothing is edited, but the picture is still reported as changed below.
    default:
      break;
  }
  // Disarms after every call, so each arming applies one edit.
  s.state.AreaEditMode = area_edit::None;
  s.host.pictureChanged();
}

void UpdatePasteCommands(Session& s) {
  const bool has = s.host.clipboardHasBitmap();
  for (const char* item : kPasteItems)
    if (s.controls.has(item)) s.controls.setEnabled(item, has);
}

void registerEditCommands(Registry& r) {
  armAreaEdit(r, "CropEdgeClick", "Crop off &edge", "Crop off Edges", area_edit::Crop);
  armAreaEdit(r, "CutOutInnerClick", "Cu&t Out inner", "Delete selected area|Picture Frame",
              area_edit::CutOutInner);
  armAreaEdit(r, "CopyAreaClick", "Copy Area", "Copy select|Copy Selected area to Clipboard",
              area_edit::CopyArea);
  armAreaEdit(r, "PasteIntoAreaClick", "Paste into area", "Paste into selected area",
              area_edit::PasteIntoArea);
  addCommand(r, "ClearAllClick", "Clear All...Why?", "Clear all", [](Session&) {});
  addCommand(r, "CopyAllClick", "&Copy All", "Copy All to clipboard",
             [](Session& s) { putOnClipboard(s, s.ImageSurface); });
  addCommand(r, "PasteAllClick", "&Paste all", "Paste contents of clipboard", pasteAll);
  // Refreshes the paste items when the window is activated, because the clipboard can change while
  // it is inactive.
  addCommand(r, "MainFormActivate", "Activate", "", UpdatePasteCommands);
}

}  // namespace vorlane
