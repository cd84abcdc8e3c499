/*
 * Lists the picture sizes offered by the Image Size menu. Each entry ties a width and a height to
 * the menu item's name, its caption and the name of the handler that selects it.
 */
#pragma once

#include <array>

#include "colours/ColourMenuItems.h"

namespace vorlane {

// The fourteen picture sizes of the Image Size menu, in menu order.
struct ImageSize {
  // The widths must stay distinct, because checkImageSizeItem finds the item to check by width
  // alone.
  int width;
  int height;
  // The control name passed to setChecked and checked when the menu's check marks are kept in
  // step.
  const char* itemName;
  const char* caption;
  const char* handlerName;
};

// Every entry is 4:3, for example 1024 / 768 = 4 / 3. The size handlers select an entry by its
// index in this array, and the menu builder checks the 640 entry by default.
inline constexpr std::array<ImageSize, 14> kImageSizes{{
    {640, 480, "Size640x480", "640 x 480", "Size640x480Click"},
    {800, 600, "Size800x600", "800 x 600", "Size800x600Click"},
    {1024, 768, "Size1024x768", "1024 x 768", "Size1024x768Click"},
    {1280, 960, "Size1280x960", "1280 x 960", "Size1280x960Click"},
    {1600, 1200, "Size1600x1200", "1600 x 1200", "Size1600x1200Click"},
    {1920, 1440, "Size1920x1440", "1920 x 1440", "Size1920x1440Click"},
    {2048, 1536, "Size2048x1536", "2048 x 1536", "Size2048x1536Click"},
    {2400, 1800, "Size2400x1800", "2400 x 1800", "Size2400x1800Click"},
    {2560, 1920, "Size2560x1920", "2560 x 1920", "Size2560x1920Click"},
    {3072, 2304, "Size3072x2304", "3072 x 2304", "Size3072x2304Click"},
    {3200, 2400, "Size3200x2400", "3200 x 2400", "Size3200x2400Click"},
    {3840, 2880, "Size3840x2880", "3840 x 2880", "Size3840x2880Click"},
    {4000, 3000, "Size4000x3000", "4000 x 3000", "Size4000x3000Click"},
    {4096, 3072, "Size4096x3072", "4096 x 3072", "Size4096x3072Click"},
}};

}  // namespace vorlane
