/*
 * Registers the 3D window: one page per kXyz3DPages entry, each with a Help button showing its
 * topic. The D Elevation M page gets its controls and its Load, Save and Run commands. The other
 * pages get placeholder controls, and the idle buttons get empty actions. Handler names are a
 * prefix plus "Click".
 */
#include "elevation/Xyz3DWindow.h"

#include <string>
#include <vector>

#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "elevation/ElevationViews.h"
#include "elevation/ModelLoading.h"
#include "elevation/ModelSaving.h"
#include "elevation/Xyz3DPages.h"

namespace vorlane {

namespace {

using builders::edit;
using builders::radio;

std::vector<ControlDef> elevationPageControls() {
  using namespace dem;
  return {
      edit(kFileName, "File", "Fractal.vlm"),
      edit(kMaximum, "Maximum Elevation", "Edit4"),
      edit(kMinimum, "Minimum Elevation", "Edit5"),
      edit(kInterval, "Contour Interval", "Edit6"),
      radio(kColours, "Fract al go rhythym", {"7 Color Ranges", "1 color Range", "Fractal 16+256"},
            -1),
      radio(kView, "Digital Elevation Map", {"Elevation Tints", "Contours", "Wireframe"}, 0,
            "Choose ME!"),
  };
}

ControlDef fileEdit(const char* prefix) {
  // "Persp" gives PerspFileEdit; the D Elevation M page uses EFileNameEdit instead.
  return edit(std::string(prefix) + "FileEdit", "File", "Fractal.vlm");
}

// The pages to come show their controls; nothing reads them yet.
void addPlaceholderControls(Registry& r) {
  // The page names given here equal the name fields of kXyz3DPages, so each set of controls joins
  // its registered page.
  r.addControls(kXyz3DWindow, "Perspective", {fileEdit("Persp")});
  r.addControls(
      kXyz3DWindow, "Textures",
      {radio("TexSkinRG", "Skin", {"Smooth", "Rough", "Mottled", "Hairy"}, -1),
       radio("TexClothRG", "Cloth", {"Solid", "Striped", "Patterned"}, -1),
       radio("TexSurfaceRG", "Surface", {"Smooth", "Bumpy", "Rough", "Moss", "Shrub", "Trees"}, -1),
       fileEdit("Tex")});
  r.addControls(kXyz3DWindow, "Lighting",
                {edit("LightXEdit", "X", "90.0"), edit("LightYEdit", "Y", "3.0"),
                 edit("LightZxEdit", "Zx", "0.3"), edit("LightZyEdit", "Zy", "20.0"),
                 edit("LightREdit", "r", "1.5"), edit("LightDEdit", "d", "1.5"),
                 edit("LightHEdit", "h", "22"), edit("LightIEdit", "i", "2"), fileEdit("Light")});
  r.addControls(kXyz3DWindow, "Tiling", {fileEdit("Tile")});
  r.addControls(
      kXyz3DWindow, "DEMImport",
      {edit("DEMMaxEdit", "Maximum Elevation", ""), edit("DEMMinEdit", "Minimum Elevation", ""),
       edit("DEMCIEdit", "Contour Interval", "0"), fileEdit("DEM")});
}

struct IdleButton {
  const char* name;
  const char* caption;
  // Only the first two idle buttons carry a hint; the rest keep this empty one.
  const char* hint = "";
};

// Buttons that are there and do nothing in this version.
constexpr IdleButton kIdleButtons[] = {
    {"EMouse", "Mouse", "Mouse Coordinates|View  X,Y Coordinates"},
    {"EleRotate", "Rotate", "Rotate (Z): Perspective (Z)"},
    {"PerspClear", "Clear"},
    {"PerspOpen", "Open"},
    {"PerspSave", "Save"},
    {"PerspMouse", "Mouse"},
    {"PerspRotate", "Rotate"},
    {"PerspRun", "Run"},
    {"TexClear", "Clear"},
    {"TexOpen", "Open"},
    {"TexSave", "Save"},
    {"TexDensity", "Density"},
    {"TexRun", "Run"},
    {"LightClear", "Clear"},
    {"LightOpen", "Open"},
    {"LightSave", "Save"},
    {"LightMouse", "Mouse"},
    {"LightShow", "Show"},
    {"LightRun", "Run"},
    {"TileClear", "Clear"},
    {"TileOpen", "Open"},
    {"TileSave", "Save"},
    {"TileRun", "Run"},
    {"DEMOpen", "Open"},
    {"DEMSave", "Save"},
    {"DEMWhat", "What"},
    {"DEMShow", "Show"},
};

void addHandler(Registry& r, const char* name, const char* caption, void (*run)(Session&),
                const char* hint) {
  // "ELoad" becomes ELoadClick, always on kXyz3DWindow.
  r.addHandler({.name = std::string(name) + "Click",
                .caption = caption,
                .window = kXyz3DWindow,
                .run = run,
                .hint = hint});
}

}  // namespace

void registerXyz3DWindow(Registry& r) {
  for (const Xyz3DPage& page : kXyz3DPages) {
    // Pages start with no controls; theirs are added after the loop by page name.
    r.addPage({.window = kXyz3DWindow,
               .name = page.name,
               .caption = page.caption,
               .hint = page.hint,
               .helpTopic = page.helpTopic,
               .controls = {}});
    // The topic is copied into the lambda, so each Help button keeps its own page's topic:
    // EHelpClick shows 4700, DEMHelpClick 4900.
    r.addHandler({.name = std::string(page.helpButton) + "Click",
                  .caption = "Help",
                  .window = kXyz3DWindow,
                  .run = [topic = page.helpTopic](Session& s) { s.host.showHelp(topic); },
                  .hint = ""});
  }
  r.addControls(kXyz3DWindow, "DElevationM", elevationPageControls());
  addPlaceholderControls(r);
  // Only the D Elevation M page's three commands have actions: ELoadClick, ESaveClick and
  // EleRunClick.
  addHandler(r, "ELoad", "Load", ELoadClick, "Load|Load a Fractal file");
  addHandler(r, "ESave", "Save", ESaveClick, "Save}Save a  File");
  addHandler(r, "EleRun", "Run", EleRunClick, "Run|Run Morph onto Display");
  // A lambda without captures converts to the function pointer that addHandler takes.
  for (const IdleButton& b : kIdleButtons)
    addHandler(
        r, b.name, b.caption, [](Session&) {}, b.hint);
}

}  // namespace vorlane
