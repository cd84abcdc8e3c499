#pragma once

namespace vorlane {

// The largest picture the program makes, keeps or opens: as many pixels as the largest size
// of the Image Size menu, 4096 x 3072. A file (settings, picture, record) asking for more is
// refused, so no file makes the program hold more memory than the menu's sizes need, and
// every picture the program can save it can open again.
inline constexpr long long kMaxPicturePixels = 4096LL * 3072;
// A side may be longer than 4096 when the picture is narrow; BMP files allow up to this.
inline constexpr long long kMaxPictureSide = 32767;

inline bool pictureSizeAllowed(long long width, long long height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

}  // namespace vorlane
