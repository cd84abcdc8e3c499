/*
 * Builds the Bumps page of the Math Graphics window and runs its three buttons. Display reads the
 * pressed item of the radio group and takes that item's parameters from the edits at the moment of
 * the click. It hands them to the shadow, lattice, cube, falling-column or aggregation routine
 * between BeginRender and FinishRender. The rotator only steps the cube's axis kept in BumpsState.
 * Set up Canvas rewrites the edits and stores X, Y, Zx and Zy back into that state.
 */
#include "elevation/BumpsPage.h"

#include <cstdint>

#include "core/Codefx.h"
#include "core/ControlBuilders.h"
#include "core/NumberText.h"
#include "core/Registry.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "elevation/Aggregation.h"
#include "elevation/BumpsState.h"
#include "elevation/FallingColumn.h"
#include "elevation/RotatingCube.h"
#include "elevation/Shadows.h"
#include "elevation/SineLattice.h"

namespace vorlane {

namespace {

using namespace bumps;
using builders::edit;

constexpr const char* kWindow = "TMathForm";

std::vector<ControlDef> bumpsPageControls() {
  // The captions' order must follow bumps::Item, since Display treats the group's index as the
  // item; item 0 is pressed at start. The start texts match Set up Canvas except Zx and Zy, which
  // Set up Canvas sets to the picture's size.
  return {
      builders::radio(
          kGroup, "Bumps and Grinds",
          {"Sin Shadow", "Sin Shadow [r] [d] [g] [h] [i] (3.0, 0.3, 90, 20,{1or-1})",
           "cosine Shadow", "cosine Shadow[r] [d] [g] [h] [i] (3.0, 0.3, 90, 20,{1or-1})",
           "Sin Lattice (grid) [g] [h] [i] [k]  (16,8,30,30)",
           "Rotating Cube (* Rotator) (Click to Stop)", "Falling Column (Click to Stop)",
           "Diffusion Limited Aggregration [i] [0..5] (Click to Stop)",
           "(DLA) Bottom Center [i] [0..5] (Click to Stop)",
           "(DLA) Centroid [i] [0..5] (Click to Stop)"},
          0),
      edit(kREdit, "r", "3.0", "Rate"),
      edit(kDEdit, "d", "0.3"),
      edit(kGEdit, "g", "90"),
      edit(kHEdit, "h", "20"),
      edit(kIEdit, "i", "2", "Increase"),
      edit(kKEdit, "k", "20"),
      edit(kXEdit, "X", "0"),
      edit(kYEdit, "Y", "0"),
      edit(kZxEdit, "Zx", "640"),
      edit(kZyEdit, "Zy", "480"),
  };
}

// An edit's number; a bad one is reported and its converted value used all the same.
std::int32_t editInt(Session& s, const char* control) {
  const std::string& text = s.controls.text(control);
  const Converted<std::int32_t> n = textToInt(text);
  Codefx(s, text, n.errorPos);
  return n.value;
}

long double editReal(Session& s, const char* control) {
  const std::string& text = s.controls.text(control);
  const Converted<long double> n = textToReal(text);
  Codefx(s, text, n.errorPos);
  return n.value;
}

ShadowParams shadowFromEdits(Session& s, bool cosine) {
  ShadowParams p;
  p.r = editReal(s, kREdit);
  p.d = editReal(s, kDEdit);
  p.g = editInt(s, kGEdit);
  p.h = editInt(s, kHEdit);
  p.i = editInt(s, kIEdit);
  p.cosine = cosine;
  return p;
}

LatticeParams latticeFromEdits(Session& s) {
  LatticeParams p;
  p.steps = editInt(s, kGEdit);
  p.cell = editInt(s, kHEdit);
  p.tiltI = editInt(s, kIEdit);
  p.tiltK = editInt(s, kKEdit);
  return p;
}

void drawItem(Session& s, int item) {
  switch (item) {
    case kSinShadow:
      // The plain items use ShadowParams' own defaults and never read the edits.
      return DrawShadow(s, ShadowParams{});
    case kSinShadowEdits:
      return DrawShadow(s, shadowFromEdits(s, false));
    case kCosineShadow:
      return DrawShadow(s, ShadowParams{.cosine = true});
    case kCosineShadowEdits:
      return DrawShadow(s, shadowFromEdits(s, true));
    case kSinLattice:
      // The edits map g to steps, h to cell, i to tiltI and k to tiltK.
      return DrawSineLattice(s, latticeFromEdits(s));
    case kRotatingCube:
      RotatingCube(s);
      return;
    case kFallingColumn:
      FallingColumn(s);
      return;
    case kAggregation:
      // The i edit is the stickiness; the returned count of stuck particles is not used.
      AggregateFromBottom(s, editInt(s, kIEdit), false);
      return;
    case kBottomCentre:
      AggregateFromBottom(s, editInt(s, kIEdit), true);
      return;
    case kCentroid:
      AggregateAroundCentroid(s, editInt(s, kIEdit));
      return;
    default:
      return;
  }
}

}  // namespace

void FOKClick(Session& s) {
  const int item = s.controls.index(kGroup);
  // Only indices 0..9 of bumps::Item draw; any other index still reaches FinishRender, without
  // BeginRender.
  if (item >= kSinShadow && item <= kCentroid) {
    BeginRender(s);
    drawItem(s, item);
  }
  FinishRender(s);
}

void FRotateClick(Session& s) {
  int& axis = bumpsState(s).CubeRotation;
  // Any value from 2 up, or below 0, returns to 0, so the axis cycles 0, 1, 2.
  axis = axis >= 2 ? 0 : axis + 1;
}

void FClearClick(Session& s) {
  Controls& c = s.controls;
  c.setText(kREdit, "3.0");
  c.setText(kDEdit, "0.3");
  c.setText(kGEdit, "90");
  c.setText(kHEdit, "20");
  c.setText(kIEdit, "2");
  c.setText(kKEdit, "20");
  c.setText(kXEdit, "0");
  c.setText(kYEdit, "0");
  c.setText(kZxEdit, intToText(s.state.ImageWidth));
  c.setText(kZyEdit, intToText(s.state.ImageHeight));
  BumpsState& state = bumpsState(s);
  // Read after the texts are set, so the state holds the values just written: a picture 800 wide
  // gives canvasZx 800.
  state.canvasX = editInt(s, kXEdit);
  state.canvasY = editInt(s, kYEdit);
  state.canvasZx = editInt(s, kZxEdit);
  state.canvasZy = editInt(s, kZyEdit);
}

void registerBumpsPage(Registry& r) {
  r.addControls(kWindow, kPage, bumpsPageControls());
  r.addHandler({.name = "FOKClick",
                .caption = "Display",
                .window = kWindow,
                .run = FOKClick,
                .hint = "Run Display|Run Bumps selection onto Display"});
  r.addHandler({.name = "FRotateClick",
                .caption = "*",
                .window = kWindow,
                .run = FRotateClick,
                .hint = "Click to change Rotation of Cube"});
  r.addHandler({.name = "FClearClick",
                .caption = "Set up Canvas",
                .window = kWindow,
                .run = FClearClick,
                .hint = "Set up Canvas"});
}

}  // namespace vorlane
