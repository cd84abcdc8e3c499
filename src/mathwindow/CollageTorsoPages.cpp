/*
 * Adds the controls of the Collage and Torso pages to the math window and registers their buttons
 * with handlers that do nothing. Collage gets thirteen lettered coefficient edits, a level
 * up-down, and edits for scales, offsets, angles, horizon, counts and a file name. Torso gets nine
 * edits ending with a file name.
 */
#include <string>

#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "mathwindow/MathPages.h"
#include "mathwindow/MathWindow.h"

namespace vorlane {

namespace {

using builders::edit;

// The Collage page repeats the Numb 3D page: thirteen map coefficients, a level up-down
// 0..3, the header edits and a file name.
std::vector<ControlDef> collagePageControls() {
  std::vector<ControlDef> controls;
  // The edit names are "Collage" plus each letter. The letters skip I, J, K, L and O.
  for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H", "M", "N", "P", "Q", "R"}) {
    const std::string name = std::string("Collage") + letter;
    // The full name is compared, so only "CollageP" starts at "0.01" and the other twelve start at
    // "0".
    controls.push_back(edit(name, letter, name == "CollageP" ? "0.01" : "0"));
  }
  controls.push_back(builders::upDown("CollageUpDown", "0", "Level"));
  controls.push_back(edit("CollageXScale", "X Scale", "40"));
  controls.push_back(edit("CollageYScale", "Y Scale", "50"));
  controls.push_back(edit("CollageXOff", "X Offset", "60"));
  controls.push_back(edit("CollageYOff", "Y Offset", "-180"));
  controls.push_back(edit("CollageAlpha", "Alpha", "15"));
  controls.push_back(edit("CollageBeta", "Beta", "70"));
  controls.push_back(edit("CollageGamma", "Gamma", "20"));
  controls.push_back(edit("CollageHorizon", "Horizon", "12"));
  controls.push_back(edit("CollagePy", "Py", "26000"));
  controls.push_back(edit("CollageQx", "Qx", "26000"));
  controls.push_back(edit("CollageIterations", "Iterations", "26000"));
  controls.push_back(edit("CollageFileEdit", "File", "Collage.vlc"));
  return controls;
}

std::vector<ControlDef> torsoPageControls() {
  return {
      edit("TorsoX", "X", "16"),
      edit("TorsoY", "Y", "8"),
      edit("TorsoZx", "Zx", "30"),
      edit("TorsoZy", "Zy", "30"),
      edit("TorsoI", "i", "2"),
      edit("TorsoR", "r", "30"),
      edit("TorsoH", "h", "22"),
      edit("TorsoD", "d", "0.0005"),
      edit("TorsoFileEdit", "File", "Torso.vlw"),
  };
}

struct IdleButton {
  const char* handler;
  const char* caption;
};

// These pages show what is to come: their buttons are there and do nothing.
constexpr IdleButton kIdleButtons[] = {
    {"CollageRunClick", "Run"},   {"CollageClearClick", "Set up Canvas"},
    {"CollageOpenClick", "Open"}, {"CollageSaveClick", "Save"},
    {"TorsoOKClick", "OK"},       {"TorsoClearClick", "Set up Canvas"},
    {"TorsoOpenClick", "Open"},   {"TorsoSaveClick", "Save"},
};

}  // namespace

void registerCollageTorsoPages(Registry& r) {
  r.addControls(kMathWindow, "Collage", collagePageControls());
  r.addControls(kMathWindow, "Torso", torsoPageControls());
  for (const IdleButton& b : kIdleButtons)
    r.addHandler(
        {.name = b.handler, .caption = b.caption, .window = kMathWindow, .run = [](Session&) {}});
}

}  // namespace vorlane
