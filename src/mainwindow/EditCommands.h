#pragma once

#include "core/Geometry.h"

namespace vorlane {

class Registry;
struct Session;

// What the next drag on the picture does (AreaEditMode).
namespace area_edit {
inline constexpr int None = 0;
inline constexpr int Crop = 1;
inline constexpr int CutOutInner = 2;
inline constexpr int CopyArea = 3;
inline constexpr int PasteIntoArea = 4;
}  // namespace area_edit

// The largest bitmap taken from the clipboard, as for BMP files.
inline constexpr int kMaxClipboardSide = 32767;
inline constexpr long long kMaxClipboardPixels = 64LL * 1024 * 1024;

// The Edit menu's commands and the clipboard state of the paste commands.
void registerEditCommands(Registry& r);

// The rectangle with corners DragOrigin and DragPoint in order (right and bottom excluded).
Rect dragArea(const Session& s);
// At the release that ends an area drag: crop, cut out, copy or paste into the area.
void ApplyAreaEdit(Session& s);
// The paste commands are enabled exactly when the clipboard holds a bitmap.
void UpdatePasteCommands(Session& s);

}  // namespace vorlane
