#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/Canvas.h"
#include "core/Colour.h"
#include "core/Geometry.h"
#include "core/ShapeTools.h"

namespace vorlane {

// Three planes (red, green, blue) of N bytes each; entry i is (red[i], green[i], blue[i]).
template <int N>
struct ColourPlanes {
  std::array<std::uint8_t, N> red{};
  std::array<std::uint8_t, N> green{};
  std::array<std::uint8_t, N> blue{};
  Colour entry(int i) const { return composeColour(red[i], green[i], blue[i]); }
  void setEntry(int i, Colour c) {
    red[i] = static_cast<std::uint8_t>(redOf(c));
    green[i] = static_cast<std::uint8_t>(greenOf(c));
    blue[i] = static_cast<std::uint8_t>(blueOf(c));
  }
  friend bool operator==(const ColourPlanes&, const ColourPlanes&) = default;
};
using Colours16 = ColourPlanes<16>;
using Colours256 = ColourPlanes<256>;

inline constexpr const char* kNoFractalPicture = "F_000000000.BMP";

// The program-wide variables every window reads and writes, under their own names.
struct ProgramState {
  // Picture and files
  int ImageWidth = 640;
  int ImageHeight = 480;
  std::string ImageFileName = kNoFractalPicture;
  std::filesystem::path ProgramFolder;  // with trailing separator
  // What the program ships (help, sound, texts), and where the open and save dialogs start;
  // both equal ProgramFolder unless the program is installed (see core/ProgramFolders.h).
  std::filesystem::path shippedFolder;
  std::filesystem::path documentFolder;

  // Colours
  Colour BackgroundColor = 0xFF0000;
  Colour MineColor = 0x800080;
  Colour BombColor = 0xFFFF00;
  std::uint8_t FractalBack = 0;
  Colours16 Colors16;    // Landforms 16 once the colour sets are applied
  Colours256 Colors256;  // Aqua Marine 256 likewise
  std::array<Colour, 256> PickedColors256{};
  int ColorSet16 = 3;
  int ColorSet256 = 2;
  std::string Color16FileName = "COLOR16FILE.1CP";
  std::string Color256FileName = "COLORFILE.2CP";
  std::string Color256TooFileName = "COLORFILE.2CP";
  Colour V1Color = 0x0000FF;
  Colour V2Color = 0x00FF00;
  Colour V3Color = 0xFF0000;
  Colour V4Color = 0x00FFFF;

  // Escape-time parameter block
  long double FXMax = 1.2L;
  long double FXMin = -2.0L;
  long double FYMax = 1.2L;
  long double FYMin = -1.2L;
  long double FHQ = -0.003483L;
  long double FVP = 0.268545L;
  std::int32_t Iterations = 64;
  std::int32_t FractalColorScheme = 0;
  std::int32_t FractalResumeColumn = 0;
  std::int32_t FractalCaller = 0;

  // Run control
  std::uint8_t StopRequested = 0;
  std::uint8_t JobActive = 0;

  // Meaning of the next mouse action on the picture
  int AreaEditMode = 0;
  std::uint8_t ZoomMouseArmed = 0;
  std::uint8_t FractalBoxPick = 0;
  std::uint8_t FractalPointPick = 0;
  std::uint8_t JuliaMode = 0;
  std::uint8_t CenteredCoords = 0;
  std::uint8_t LightningPick = 0;
  std::uint8_t AreaPick = 0;
  std::uint8_t AnnotationPending = 0;

  // Drawing
  std::uint8_t ShapeTool = shape_tool::Line;
  std::uint8_t MouseDragging = 0;
  Point DragOrigin;
  Point DragPoint;
  std::array<Point, 5> PolygonPoints{};
  int PolygonClicks = 0;
  int PaintBrushSize = 10;
  Font AnnotationFont;
  std::string AnnotationText;
  std::string BrushBitmapName = "NONE.BMP";
  std::uint8_t BrushBitmapLoaded = 0;

  // Zoom
  std::uint8_t ZoomActive = 0;
  std::uint8_t ZoomRestorePending = 0;
  int ZoomViewWidth = 0;
  int ZoomViewHeight = 0;
  Rect ZoomSourceRect;
  Rect ZoomDestRect;

  // Preferences
  int DoneNotification = 0;
  std::uint8_t DoneSignalOn = 0;
  std::uint8_t AutoSavePreferences = 0;
  std::string LoadedProgramPath = "ProName.exe";
};

// The start values of every variable: the one source of the program's defaults.
const ProgramState& defaultProgramState();

// Escape-time picture mapping: pixel x -> FXMin + (FXMax - FXMin) / (width - 1) * x.
long double pixelToFx(const ProgramState& s, int x, int width);
// Pixel y -> FYMax - (FYMax - FYMin) / (height - 1) * y.
long double pixelToFy(const ProgramState& s, int y, int height);

}  // namespace vorlane
