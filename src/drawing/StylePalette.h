#pragma once

#include <span>

namespace vorlane {

class Registry;
struct Session;

// Controls of the drawing style palette ("Pen and Brush Styler"). The four groups hold the
// index of the pressed button of their bar.
namespace style {
inline constexpr const char* ToolGroup = "StyleToolRG";
inline constexpr const char* PenGroup = "StylePenRG";
inline constexpr const char* BrushGroup = "StyleBrushRG";
inline constexpr const char* CopyModeGroup = "StyleCopyModeRG";
inline constexpr const char* PenWidth = "PenWidthEdit";
inline constexpr const char* PaintBrushSize = "PaintBrushSizeEdit";
inline constexpr const char* PenBar = "StylePenBar";      // shown
inline constexpr const char* BrushBar = "StyleBrushBar";  // shown, with the copy-mode bar
// Checked (green) while the brush has a bitmap.
inline constexpr const char* BitmapIndicator = "BrushBitmapIndicator";
inline constexpr int kUpDownMax = 100;
}  // namespace style

// A button of the palette: the handler it runs, its caption and hint.
struct StyleButton {
  const char* handler;
  const char* caption;
  const char* hint;
};

// The buttons of each bar in their order, which is the order of their group's index. The
// brush bar's last button is the bitmap brush.
std::span<const StyleButton> toolButtons();
std::span<const StyleButton> penStyleButtons();
std::span<const StyleButton> brushStyleButtons();
std::span<const StyleButton> copyModeButtons();

void registerStylePalette(Registry& r);

// Removes a loaded bitmap brush from the picture canvas; the indicator turns red.
void removeBitmapBrush(Session& s);

}  // namespace vorlane
