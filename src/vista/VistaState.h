#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Raster.h"
#include "core/Session.h"

namespace vorlane {

// What the vista composer keeps for the whole run.
struct VistaState {
  std::uint8_t VistaSetUp = 0;
  std::string VistaFileName;   // the last ".vlz" loaded
  std::string ObjectFileName;  // the object file for the next file object
  // The picture shown in the page's bitmap preview (G_Math_Image); none until one is loaded.
  std::shared_ptr<const Raster> previewBitmap;
};

inline VistaState& vistaState(Session& s) {
  return s.part<VistaState>();
}

// Control names of the DI&Y page.
namespace diy {
inline constexpr const char* kWindow = "TMathForm";
inline constexpr const char* kPage = "DIY";
inline constexpr const char* kList = "DIYMemo";
inline constexpr const char* kAddLoadList = "DIYMemo2";
inline constexpr const char* kPalette = "DIYPallette";
inline constexpr const char* kXEdit = "DIYXEdit";
inline constexpr const char* kYEdit = "DIYYEdit";
inline constexpr const char* kWxEdit = "DIYWxEdit";
inline constexpr const char* kHyEdit = "DIYHyEdit";
inline constexpr const char* kZEdit = "DIYZEdit";
inline constexpr const char* kEEdit = "DIYEEdit";
inline constexpr const char* kLxEdit = "DIYLxEdit";
inline constexpr const char* kLyEdit = "DIYLyEdit";
inline constexpr const char* kBitmapEdit = "DIYBitmapEdit";
inline constexpr const char* kFileEdit = "DIYFileEdit";
// The set-up indicator: checked (lime) while the vista is set up, else red.
inline constexpr const char* kSetIndicator = "DIYSet";
// Changes whenever the bitmap preview shows another picture.
inline constexpr const char* kPreviewShown = "G_Math_Image";
inline constexpr const char* kConfusion = "State of Confusion";
}  // namespace diy

}  // namespace vorlane
