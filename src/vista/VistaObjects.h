#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/Canvas.h"

namespace vorlane {

// The kinds of vista objects. The first twenty are the palette's items in its order.
enum class VistaKind {
  FractalTriangle,
  FractalQuad,
  Ellipse,
  Triangle,
  Rectangle,
  TextureBox,
  GradientBox,
  Line,
  CircleShadow,
  TriangleShadow,
  ModelFile,
  TurtleFile,
  TreeFile,
  FernFile,
  DragonFile,
  SkyFile,
  NumbFile,
  CollageFile,
  TorsoFile,
  BitmapFile,
  RoundRect,
  Annotation,
};
inline constexpr int kPaletteItems = 20;

// One field line of a block.
enum class VistaField {
  X,
  Y,
  X2,
  Y2,
  X3,
  Y3,
  X4,
  Y4,
  Z,
  E,
  V1,
  V2,
  V3,
  V4,
  Density,  // the texture density, labelled like V4
  CC,
  Lx,
  Ly,
  File,  // a full path without a label
  FontFile,
  Text,
  AnnotationX,
  AnnotationY,  // the Annotation block
};

// How a shape tool draws an object: the ShapeTool value and the brush style.
struct ToolStyle {
  std::uint8_t tool = 0;
  BrushStyle brush = BrushStyle::Solid;
};

struct VistaType {
  VistaKind kind;
  std::string_view typeLine;     // e.g. "dtVTriangle"
  std::string_view paletteItem;  // empty for the kinds the palette does not offer
  std::span<const VistaField> fields;
  ToolStyle land;    // while the object is placed with the mouse
  ToolStyle symbol;  // the gear's symbol, and a file object's placeholder
  bool fileObject = false;
};

std::span<const VistaType> vistaTypes();
const VistaType& vistaType(VistaKind kind);
// The type whose type line is exactly `line`, or null.
const VistaType* findVistaType(std::string_view line);
// The palette's item texts in order.
std::span<const std::string_view> paletteItems();

// The label a field line starts with ("X : ", "V4: "); empty for lines without one.
std::string_view fieldLabel(VistaField field);

inline constexpr std::string_view kVistaListLine = "Vista List";

}  // namespace vorlane
