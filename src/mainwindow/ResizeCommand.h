#pragma once

namespace vorlane {

class Registry;
struct Session;

// The resize dialog ("Bitmap Dimensions") and its edits.
inline constexpr const char* kResizeWidthEdit = "ResizeWidthEdit";
inline constexpr const char* kResizeHeightEdit = "ResizeHeightEdit";
// The widest picture the resize command makes (its height at 4 : 3 is 6144).
inline constexpr int kMaxResizeWidth = 8192;

// File > Resize... shows the dialog; its OK scales the picture.
void registerResizeCommand(Registry& r);

// Scales the whole picture to width x round(width * 3 / 4), averaging pixels, and makes that
// the picture size.
void ResizePicture(Session& s, int width);

}  // namespace vorlane
