/*
 * Registers the DI&Y page with the registry. The page's controls are two memos, a palette radio
 * group built from paletteItems, the coordinate and file edits, and a check box. Each kButtons
 * entry becomes a handler with its name, caption, run function and hint, tied to the DI&Y window.
 */
#include "vista/VistaComposer.h"

#include <string>
#include <vector>

#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "vista/VistaGear.h"
#include "vista/VistaListCommands.h"
#include "vista/VistaObjects.h"
#include "vista/VistaRunner.h"
#include "vista/VistaState.h"
#include "vista/VistaTools.h"

namespace vorlane {

namespace {

using builders::edit;

// Builds a memo definition with only the name, kind and hint set. Every other field keeps
// ControlDef's defaults.
ControlDef memo(const char* name, const char* hint) {
  ControlDef c;
  c.name = name;
  c.kind = ControlKind::Memo;
  c.hint = hint;
  return c;
}

std::vector<ControlDef> pageControls() {
  // The palette items are copied into owned strings before the radio definition is built from
  // them.
  std::vector<std::string> items;
  for (std::string_view item : paletteItems()) items.emplace_back(item);
  return {
      memo(diy::kList, "Vista Object List"),
      memo(diy::kAddLoadList, ""),
      builders::radio(diy::kPalette, "DIY: Do It Yourself Vista Pallette", items, 0,
                      "Select|Select then use Mouse Lander"),
      edit(diy::kXEdit, "X", "0"),
      edit(diy::kYEdit, "Y", "0"),
      edit(diy::kWxEdit, "Wx", "0"),
      edit(diy::kHyEdit, "Hy", "0"),
      edit(diy::kZEdit, "Z", "6"),
      edit(diy::kEEdit, "E", "0"),
      edit(diy::kLxEdit, "L", "2"),
      edit(diy::kLyEdit, "L", "2"),
      edit(diy::kBitmapEdit, "", "Bitmap.bmp"),
      edit(diy::kFileEdit, "", "Filename.vl?"),
      builders::check(diy::kSetIndicator, ControlKind::CheckBox, ""),
      edit(diy::kPreviewShown, "", "0", "Displays current loaded Bitmap"),
  };
}

// One row per handler: the registered name, the button caption, the function run with the session,
// and a hint that is either "short|long" or a single text.
struct Button {
  const char* name;
  const char* caption;
  void (*run)(Session&);
  const char* hint;
};

// clang-format off
constexpr Button kButtons[] = {
    {"DIYSetupClick", "Set up Vista", DIYSetupClick, "Set up Vista"},
    {"DIYAddClick", "Add", DIYAddClick, "List Landed Object|Add Landed Object to Vista List"},
    {"DIYLoadClick", "Load", DIYLoadClick, "Load|Load a Vista file"},
    {"DIYAddLoadClick", "Add Load", DIYAddLoadClick, "Add Load|Add Load another Vista file"},
    {"DIYSaveClick", "Save", DIYSaveClick, "Save|Save a Vista File"},
    {"DIYClipitClick", "Copy to Clipboard", DIYClipitClick, "Copy to Clipboard"},
    {"DIYRunClick", "Run", DIYRunClick, "Run|Run Vista Memo onto Display"},
    {"DIYGearClick", "Gear", DIYGearClick, "Gears a loaded file onto display"},
    {"DIYLandClick", "Land", DIYLandClick,
     "Place Land Forms|Place Selected Land Forms on Display"},
    {"DIYBitmapLoaderClick", "Load Bitmap", DIYBitmapLoaderClick,
     "Load Bitmap|Load BMP for Bitmap Object and/or Painting"},
    {"DIYMagicLoaderClick", "Load *.vl?", DIYMagicLoaderClick, "Load *.vl?"},
    {"DIYFontClick", "Font", DIYFontClick, "Font Selection"},
    {"DIYPaintBrushClick", "Paint Brush", DIYPaintBrushClick,
     "Bitmap Paint Brush|Select a Bitmap then use as a Paint Brush"},
    {"DIYLightClick", "Light", DIYLightClick,
     "Light (L)|Change light source... change shadow direction (L)"},
    {"DIYRotateClick", "Rotate", DIYRotateClick, "Rotate (Z): Perspective (Z)"},
    {"PolygonBtnClick", "Polygon", PolygonBtnClick, "Polygon Paintbrush"},
};
// clang-format on

}  // namespace

void registerVistaComposer(Registry& r) {
  r.addControls(diy::kWindow, diy::kPage, pageControls());
  // Designated initializers must follow the handler type's member order. Members not named keep
  // their defaults.
  for (const Button& b : kButtons)
    r.addHandler({.name = b.name,
                  .caption = b.caption,
                  .window = diy::kWindow,
                  .run = b.run,
                  .hint = b.hint});
}

}  // namespace vorlane
