#pragma once

#include <array>

#include "core/Colour.h"

namespace vorlane {

// The items of the Background Color menu in menu order (first column, then second).
struct BackgroundItem {
  const char* itemName;
  const char* caption;
  const char* handlerName;
  const char* hint;
  Colour colour;     // for Mine and Bomb the colour comes from MineColor / BombColor
  bool fixed;        // false for Mine and Bomb
  bool columnBreak;  // first item of the second column
};

inline constexpr std::array<BackgroundItem, 18> kBackgroundItems{{
    {"BgBlack", "Black", "BgBlackClick", "", 0x000000, true, false},
    {"BgMaroon", "Maroon", "BgMaroonClick", "", 0x000080, true, false},
    {"BgGreen", "Green", "BgGreenClick", "", 0x008000, true, false},
    {"BgOliveGreen", "Olive Green", "BgOliveGreenClick", "", 0x008080, true, false},
    {"BgNavyBlue", "Navy Blue", "BgNavyBlueClick", "", 0x800000, true, false},
    {"BgPurple", "Purple", "BgPurpleClick", "", 0x800080, true, false},
    {"BgTeal", "Teal", "BgTealClick", "", 0x808000, true, false},
    {"BgGray", "Gray", "BgGrayClick", "", 0x808080, true, false},
    {"BgMine", "Mine", "BgMineClick", "Config choice", 0, false, false},
    {"BgSilver", "Silver", "BgSilverClick", "", 0xC0C0C0, true, true},
    {"BgRed", "Red", "BgRedClick", "", 0x0000FF, true, false},
    {"BgLimeGreen", "Lime Green", "BgLimeGreenClick", "", 0x00FF00, true, false},
    {"BgYellow", "Yellow", "BgYellowClick", "", 0x00FFFF, true, false},
    {"BgBlue", "Blue", "BgBlueClick", "", 0xFF0000, true, false},
    {"BgFuchsia", "Fuchsia", "BgFuchsiaClick", "", 0xFF00FF, true, false},
    {"BgAqua", "Aqua", "BgAquaClick", "", 0xFFFF00, true, false},
    {"BgWhite", "White", "BgWhiteClick", "", 0xFFFFFF, true, false},
    {"BgBomb", "Bomb", "BgBombClick", "Config choice", 0, false, false},
}};

// A colour set item of the Foreground Color Set menu and the set number it chooses.
struct ColourSetItem {
  const char* itemName;
  const char* caption;
  const char* handlerName;
  const char* hint;
  int number;  // ColorSet16 1..5 or ColorSet256 1..10
};

inline constexpr std::array<ColourSetItem, 5> kColourSet16Items{{
    {"Win16", "Win 16", "Win16Click", "16 Standard Colors", 1},
    {"RGB16", "RGB 16", "RGB16Click", "", 2},
    {"Landforms16", "Landforms 16", "Landforms16Click", "16 Elevation Layer tints", 3},
    {"ColorPicker16", "Color Picker 16", "ColorPicker16Click", "Colors R U", 4},
    {"Loaded16", "Loaded 16", "Loaded16Click", "Config choice", 5},
}};

// In menu order; the numbers are those of ColorSet256.
inline constexpr std::array<ColourSetItem, 10> kColourSet256Items{{
    {"Loaded256", "Loaded 256", "Loaded256Click", "Config choice", 9},
    {"LoadedToo56", "Loaded Too56", "LoadedToo56Click", "Config choice", 10},
    {"ColorPicker256", "Color Picker 256", "ColorPicker256Click",
     "Make sure to Load or select first!", 8},
    {"BlueMeanie256", "Blue Meanie 256", "BlueMeanie256Click", "256 Blues", 1},
    {"AquaMarine256", "Aqua Marine 256", "AquaMarine256Click", "256 Aquas", 2},
    {"GreenGoblin256", "Green Goblin 256", "GreenGoblin256Click", "256 Greens", 3},
    {"YellowSnow256", "Yellow Snow 256", "YellowSnow256Click", "256 Yellows", 4},
    {"PurpleReigns256", "Purple Reigns 256", "PurpleReigns256Click", "256 Purples", 5},
    {"RedRanger256", "Red Ranger 256", "RedRanger256Click", "256 Reds", 6},
    {"SmogFog256", "Smog Fog 256", "SmogFog256Click", "256 Grays", 7},
}};

// The item of a set number, or null.
inline const ColourSetItem* set16Item(int number) {
  for (const ColourSetItem& item : kColourSet16Items)
    if (item.number == number) return &item;
  return nullptr;
}
inline const ColourSetItem* set256Item(int number) {
  for (const ColourSetItem& item : kColourSet256Items)
    if (item.number == number) return &item;
  return nullptr;
}

// The fixed-colour item of the Background Color menu showing `colour`, or null.
inline const BackgroundItem* fixedBackgroundItem(Colour colour) {
  for (const BackgroundItem& item : kBackgroundItems)
    if (item.fixed && item.colour == colour) return &item;
  return nullptr;
}

}  // namespace vorlane
