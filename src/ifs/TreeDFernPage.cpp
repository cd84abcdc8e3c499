/*
 * Registers the Tree D Fern page: the edits and their defaults for the recursive tree, the fern
 * and the dragon, and the buttons that run each drawing or load and save their files. Each run
 * button wraps its drawing between BeginRender and FinishRender. treerun, MGFernrun and
 * MGDragon3DO only read the page's edits through editInt and editReal. They pass those values,
 * with the vista colours from ProgramState, to the drawing routines. The load and save handlers
 * come from TreeFernFiles and use the edit names in tree_page.
 */
#include "ifs/TreeDFernPage.h"

#include <vector>

#include "core/Canvas.h"
#include "core/ControlBuilders.h"
#include "core/Registry.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "ifs/BarnsleyFern.h"
#include "ifs/DragonSets.h"
#include "ifs/EditNumbers.h"
#include "ifs/RecursiveTree.h"
#include "ifs/TreeFernFiles.h"

namespace vorlane {

namespace {

using namespace tree_page;

// Defaults are given as text. The fern and the dragon share the scale, offset, angle and iteration
// edits.
std::vector<ControlDef> treeDFernControls() {
  using builders::edit;
  return {
      edit("TreeXOEdit", "X Offset", "0"),
      edit("TreeYOEdit", "Y Offset", "-135"),
      edit("TreeSHEdit", "Stem Height", "90"),
      edit("TreeSWEdit", "Stem Width", "20"),
      edit("TreeLAEdit", "Left Alpha", "2.0"),
      edit("TreeRAEdit", "Right Alpha", "2.2"),
      edit("TreeLBAEdit", "Left Branch Angle", "20"),
      edit("TreeRBAEdit", "Right Branch Angle", "28"),
      edit("TreeRLEdit", "Recursion Level", "14"),
      edit(kTreeNameEdit, "", "Tree.vlt"),
      edit("FDEditX", "X scale", "40"),
      edit("FDEditY", "Y scale", "50"),
      edit("OffEditX", "X offset", "0"),
      edit("OffEditY", "Y offset", "-180"),
      edit("AlphaEdit", "Alpha", "30.0"),
      edit("BetaEdit", "Beta", "115.0"),
      edit("GammaEdit", "Gamma", "25.0"),
      edit("PEdit", "P", "1.646009"),
      edit("QEdit", "Q", "0.967049"),
      edit("IterationEdit", "Iterations", "26000"),
      edit(kFernNameEdit, "", "Fern.vlf or Dragon.vld"),
  };
}

// Reads the angles typed in the Alpha, Beta and Gamma edits. Both the fern and the dragon use
// Alpha to choose between 2D and 3D.
ViewAngles viewAngles(Session& s) {
  ViewAngles v;
  v.alpha = editReal(s, "AlphaEdit");
  v.beta = editReal(s, "BetaEdit");
  v.gamma = editReal(s, "GammaEdit");
  return v;
}

void MGTreeOKClick(Session& s) {
  BeginRender(s);
  // The tree gets no title text, unlike the fern and the dragon.
  treerun(s);
  FinishRender(s);
}

void MGFernOKClick(Session& s) {
  BeginRender(s);
  s.ImageSurface.canvas().textOut(10, 10, "Fern");
  MGFernrun(s);
  FinishRender(s);
}

void MGDragon3DOKClick(Session& s) {
  BeginRender(s);
  s.ImageSurface.canvas().textOut(10, 10, "Dragon");
  MGDragon3DO(s);
  FinishRender(s);
}

// One button: its control name, caption, handler and hint.
struct Button {
  const char* name;
  const char* caption;
  void (*run)(Session&);
  const char* hint;
};

constexpr Button kButtons[] = {
    {"MGTreeOKClick", "&Tree", MGTreeOKClick, "Display Tree"},
    {"MGFernOKClick", "&Fern", MGFernOKClick, "Display Fern 2 or 3D"},
    {"MGDragon3DOKClick", "&Dragon", MGDragon3DOKClick,
     "Display Dragon {3D (use Alpha,B,G)} or Outline"},
    {"TreeLoaderClick", "Load", TreeLoaderClick, "Load|Load a Vista file"},
    {"TreeSaverClick", "Save", TreeSaverClick, "Save}Save a Vista File"},
    {"FernLoaderClick", "Load", FernLoaderClick, "Load|Load a Vista file"},
    {"FernSaverClick", "Save", FernSaverClick, "Save}Save a Vista File"},
};

}  // namespace

void treerun(Session& s) {
  TreeParams tree;
  tree.x = editInt(s, "TreeXOEdit");
  tree.y = editInt(s, "TreeYOEdit");
  tree.stemHeight = editReal(s, "TreeSHEdit");
  // Stem height is read as a real number, but stem width as an integer.
  tree.stemWidth = editInt(s, "TreeSWEdit");
  tree.leftAlpha = editReal(s, "TreeLAEdit");
  tree.rightAlpha = editReal(s, "TreeRAEdit");
  tree.leftAngle = editReal(s, "TreeLBAEdit");
  tree.rightAngle = editReal(s, "TreeRBAEdit");
  tree.level = editInt(s, "TreeRLEdit");
  const ProgramState& st = s.state;
  // The tree is drawn in all four vista colours, while the fern and the dragon use only V1Color.
  tree.colours = {st.V1Color, st.V2Color, st.V3Color, st.V4Color};
  DrawTree(s, tree);
}

void MGFernrun(Session& s) {
  FernPlacement at;
  at.sx = editInt(s, "FDEditX");
  at.sy = editInt(s, "FDEditY");
  at.ox = editInt(s, "OffEditX");
  at.oy = editInt(s, "OffEditY");
  const long long count = editInt(s, "IterationEdit");
  const ViewAngles view = viewAngles(s);
  // Any Alpha above zero selects the 3D fern with all three angles. Zero or a negative value gives
  // the 2D fern, which takes no angles.
  if (view.alpha > 0)
    DrawFern3D(s, at, count, s.state.V1Color, view);
  else
    DrawFern2D(s, at, count, s.state.V1Color);
}

void MGDragon3DO(Session& s) {
  // The dragon's single scale comes from the X scale edit, read here as a real, whereas the fern
  // reads it as an integer.
  const long double scale = editReal(s, "FDEditX");
  const long double ox = editReal(s, "OffEditX");
  const long double oy = editReal(s, "OffEditY");
  const ViewAngles view = viewAngles(s);
  const long double P = editReal(s, "PEdit");
  const long double Q = editReal(s, "QEdit");
  const long long count = editInt(s, "IterationEdit");
  // The 3D dragon takes Q, the scale, both offsets and the angles. The 2D dragon takes the scale
  // with P and Q and no offsets.
  if (view.alpha > 0)
    DrawDragon3D(s, count, s.state.V1Color, Q, scale, ox, oy, view);
  else
    DrawDragon2D(s, count, s.state.V1Color, scale, P, Q);
}

void registerTreeDFernPage(Registry& r) {
  r.addControls("TMathForm", "TreeDFern", treeDFernControls());
  // Each kButtons entry becomes one handler on TMathForm, in table order.
  for (const Button& b : kButtons)
    r.addHandler({.name = b.name,
                  .caption = b.caption,
                  .window = "TMathForm",
                  .run = b.run,
                  .hint = b.hint});
}

}  // namespace vorlane
