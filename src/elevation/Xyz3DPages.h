#pragma once

#include <array>

namespace vorlane {

inline constexpr const char* kXyz3DWindow = "TXYZ3DForm";

// A page of the 3D window as the engine and the window both know it.
struct Xyz3DPage {
  const char* name;
  const char* caption;
  const char* hint;
  int helpTopic;
  const char* prefix;      // of its controls' names
  const char* helpButton;  // opens the page's help topic
};

// The pages in tab order; only the first draws anything.
inline constexpr std::array<Xyz3DPage, 6> kXyz3DPages{{
    {"DElevationM", "D Elevation M", "Digital Elevation Mapping", 4700, "E", "EHelp"},
    {"Perspective", "Perspective", "3D Perspective", 4100, "Persp", "PerspHelp"},
    {"Textures", "Textures", "Surface Anomolies", 4200, "Tex", "TexHelp"},
    {"Lighting", "Lighting", "Light my fire", 4300, "Light", "LightHelp"},
    {"Tiling", "Tiling", "Gather together", 4400, "Tile", "TileHelp"},
    {"DEMImport", "DEM Import", "", 4900, "DEM", "DEMHelp"},
}};

// The controls of the "D Elevation M" page.
namespace dem {
inline constexpr const char* kFileName = "EFileNameEdit";
inline constexpr const char* kMaximum = "EMaxEdit";
inline constexpr const char* kMinimum = "EMinEdit";
inline constexpr const char* kInterval = "ECIEdit";
inline constexpr const char* kColours = "EColorsRG";
inline constexpr const char* kView = "XYZDEMRG";
}  // namespace dem

// The colour options of the tints (ElevationColoring) and the views.
enum class TintColouring { SevenRanges = 0, OneRange = 1, Fractal16And256 = 2 };
enum class ElevationView { Tints = 0, Contours = 1, Wireframe = 2 };

}  // namespace vorlane
