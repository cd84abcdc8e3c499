/*
 * Describes every vista object kind in one constant table: its type line, its palette text, the
 * ordered field lines of its block, its tool styles for placing and for the gear symbol, and
 * whether it names a file. The lookup functions all read this table, so the list commands, the
 * runner and the gear share one layout. Entries must stay in VistaKind order because vistaType
 * indexes the table by the enum's value. The first kPaletteItems entries supply the palette's
 * texts.
 */
#include "vista/VistaObjects.h"

#include <array>

#include "core/ShapeTools.h"

namespace vorlane {

namespace {

using F = VistaField;
using B = BrushStyle;

// These arrays give the field order of each block kind, and landedBlock writes a block's lines in
// this order. Kinds with the same layout share one array; for example, kBox serves ellipse,
// rectangle, line and rounded rectangle.
constexpr F kTerrainTriangle[] = {F::X, F::Y, F::X2, F::Y2, F::X3, F::Y3, F::Z, F::E, F::V1, F::V2};
constexpr F kTerrainQuad[] = {F::X,  F::Y,  F::X2, F::Y2, F::X3, F::Y3,
                              F::X4, F::Y4, F::Z,  F::E,  F::V1, F::V2};
constexpr F kBox[] = {F::X, F::Y, F::X2, F::Y2, F::V1, F::V2};
constexpr F kTriangle[] = {F::X, F::Y, F::X2, F::Y2, F::X3, F::Y3, F::V1, F::V2};
constexpr F kTexture[] = {F::X, F::Y, F::X2, F::Y2, F::V1, F::V2, F::V3, F::V4, F::Density};
constexpr F kGradient[] = {F::X, F::Y, F::X2, F::Y2, F::V1, F::V2, F::CC};
constexpr F kCircleShadow[] = {F::X, F::Y, F::X2, F::Y2, F::Lx, F::Ly, F::V1, F::V2};
constexpr F kTriangleShadow[] = {F::X,  F::Y,  F::X2, F::Y2, F::X3,
                                 F::Y3, F::Lx, F::Ly, F::V1, F::V2};
constexpr F kFileBox[] = {F::X, F::Y, F::X2, F::Y2, F::V1, F::V2, F::File};
// The annotation block has its own fields, and the palette does not offer it.
constexpr F kAnnotation[] = {F::FontFile, F::Text, F::AnnotationX, F::AnnotationY};

namespace st = shape_tool;

// kNoTool is the style for kinds without a tool shape: texture and gradient boxes as symbols, and
// annotations in both roles.
constexpr ToolStyle kNoTool{st::Nothing, B::Solid};

// clang-format off
const std::array<VistaType, 22> kTypes{{
    {VistaKind::FractalTriangle, "dtVTriangle", "TriangleZE", kTerrainTriangle,
     {3, B::DiagonalCross}, {3, B::DiagonalCross}},
    {VistaKind::FractalQuad, "dtVRectangle", "QuadrangleZE", kTerrainQuad,
     {st::Quadrilateral, B::DiagonalCross}, {st::Quadrilateral, B::DiagonalCross}},
    {VistaKind::Ellipse, "dtEllipse", "Ellipse  (Circle)", kBox,
     {st::Ellipse, B::Solid}, {st::Ellipse, B::Solid}},
    {VistaKind::Triangle, "dtTriangle", "Tri Angle", kTriangle,
     {st::Triangle, B::Solid}, {st::Triangle, B::Solid}},
    {VistaKind::Rectangle, "dtRectangle", "Rectangle", kBox,
     {st::Rectangle, B::Solid}, {st::Rectangle, B::Solid}},
    {VistaKind::TextureBox, "dtVPRectangle", "Pandora's Box", kTexture,
     {st::TextureFill, B::Solid}, kNoTool},
    {VistaKind::GradientBox, "dtVERectangle", "Ramped Blank", kGradient,
     {st::GradientFill, B::Solid}, kNoTool},
    {VistaKind::Line, "dtLine", "Line", kBox,
     {st::Line, B::Solid}, {st::Line, B::ForwardDiagonal}},
    {VistaKind::CircleShadow, "dtCSEllipse", "C Shadow [L]", kCircleShadow,
     {1, B::BackwardDiagonal}, {1, B::BackwardDiagonal}},
    {VistaKind::TriangleShadow, "dtTSTriangle", "T Shadow [L]", kTriangleShadow,
     {5, B::BackwardDiagonal}, {5, B::BackwardDiagonal}},
    {VistaKind::ModelFile, "dtVMRectangle", "Fractal.vlm", kFileBox,
     {13, B::Horizontal}, {13, B::ForwardDiagonal}, true},
    {VistaKind::TurtleFile, "dtVARectangle", "Turtle.vla", kFileBox,
     {14, B::Horizontal}, {14, B::ForwardDiagonal}, true},
    {VistaKind::TreeFile, "dtVTRectangle", "Tree.vlt", kFileBox,
     {10, B::Horizontal}, {10, B::Horizontal}, true},
    {VistaKind::FernFile, "dtVFRectangle", "Fern.vlf", kFileBox,
     {11, B::Horizontal}, {11, B::Horizontal}, true},
    {VistaKind::DragonFile, "dtVDRectangle", "Dragon.vld", kFileBox,
     {9, B::ForwardDiagonal}, {9, B::ForwardDiagonal}, true},
    {VistaKind::SkyFile, "dtVSRectangle", "Sky Cloud.vls", kFileBox,
     {8, B::ForwardDiagonal}, {8, B::ForwardDiagonal}, true},
    {VistaKind::NumbFile, "dtVNRectangle", "Numb.vln", kFileBox,
     {12, B::ForwardDiagonal}, {12, B::ForwardDiagonal}, true},
    {VistaKind::CollageFile, "dtVCRectangle", "Collage.vlc", kFileBox,
     {16, B::Horizontal}, {16, B::ForwardDiagonal}, true},
    {VistaKind::TorsoFile, "dtVWRectangle", "Torso.vlw", kFileBox,
     {15, B::Horizontal}, {15, B::ForwardDiagonal}, true},
    {VistaKind::BitmapFile, "dtVBRectangle", "Bitmap.bmp", kFileBox,
     {17, B::Cross}, {17, B::Cross}, true},
    {VistaKind::RoundRect, "dtRoundRect", "", kBox,
     {st::RoundRectangle, B::Solid}, {st::RoundRectangle, B::Solid}},
    {VistaKind::Annotation, "Annotation", "", kAnnotation, kNoTool, kNoTool},
}};
// clang-format on

std::array<std::string_view, kPaletteItems> paletteTexts() {
  // Copies the paletteItem texts of the first kPaletteItems table entries in table order. The
  // RoundRect and Annotation entries, whose texts are empty, lie beyond them.
  std::array<std::string_view, kPaletteItems> texts{};
  for (int i = 0; i < kPaletteItems; ++i) texts[i] = kTypes[i].paletteItem;
  return texts;
}

// Built once during static initialisation; kTypes is defined earlier in this file, so it is
// already set up by then.
const std::array<std::string_view, kPaletteItems> kPalette = paletteTexts();

}  // namespace

std::span<const VistaType> vistaTypes() {
  return kTypes;
}

const VistaType& vistaType(VistaKind kind) {
  // Depends on the table being in VistaKind order: Line, enum value 7, must be kTypes[7].
  return kTypes[static_cast<std::size_t>(kind)];
}

// Searches all 22 entries in turn for an exact, case-sensitive match, so a line with trailing
// spaces finds nothing.
const VistaType* findVistaType(std::string_view line) {
  for (const VistaType& type : kTypes)
    if (type.typeLine == line) return &type;
  return nullptr;
}

std::span<const std::string_view> paletteItems() {
  return kPalette;
}

// Four-character labels line up the values in the list, with "X : " padding the single letter to
// match "X2: ". The annotation's coordinates use the shorter "X: " and "Y: ". File, font file and
// text lines carry no label, so their value is the whole line.
std::string_view fieldLabel(VistaField field) {
  switch (field) {
    case F::X:
      return "X : ";
    case F::Y:
      return "Y : ";
    case F::X2:
      return "X2: ";
    case F::Y2:
      return "Y2: ";
    case F::X3:
      return "X3: ";
    case F::Y3:
      return "Y3: ";
    case F::X4:
      return "X4: ";
    case F::Y4:
      return "Y4: ";
    case F::Z:
      return "Z : ";
    case F::E:
      return "E : ";
    case F::V1:
      return "V1: ";
    case F::V2:
      return "V2: ";
    case F::V3:
      return "V3: ";
    case F::V4:
      return "V4: ";
    case F::Density:
      return "V4: ";
    case F::CC:
      return "CC: ";
    case F::Lx:
      return "Lx: ";
    case F::Ly:
      return "Ly: ";
    case F::AnnotationX:
      return "X: ";
    case F::AnnotationY:
      return "Y: ";
    case F::File:
    case F::FontFile:
    case F::Text:
      return "";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

}  // namespace vorlane
