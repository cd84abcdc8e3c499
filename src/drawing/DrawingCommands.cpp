/*
 * Registers the main window's drawing commands and the annotation dialog, and implements their
 * handlers. Draw and Annotate are toggles: each reads its menu item's check mark and either
 * switches the mode off and hides its window, or switches it on and shows it. A menu item may be
 * absent, so the helpers test has() before reading or setting a check.
 */
#include "drawing/DrawingCommands.h"

#include "core/ControlBuilders.h"
#include "core/MainMenuNames.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "drawing/Annotation.h"
#include "drawing/RubberBand.h"
#include "drawing/StylePalette.h"

namespace vorlane {

namespace {

constexpr const char* kStylePalette = "TDIYStyleForm";
constexpr const char* kAnnotationDialog = "TAnnotationForm";

bool menuChecked(const Session& s, const char* item) {
  return s.controls.has(item) && s.controls.checked(item);
}

void setMenuCheck(Session& s, const char* item, bool on) {
  if (s.controls.has(item)) s.controls.setChecked(item, on);
}

void AnnotationCancelClick(Session& s) {
  // Resets AnnotationPending to 0 as placing an annotation does, and unchecks the menu item as
  // AnnotateClick's off branch does.
  s.state.AnnotationPending = 0;
  setMenuCheck(s, menu::Annotate, false);
  s.host.hideWindow(kAnnotationDialog);
}

void registerAnnotationDialog(Registry& r) {
  r.addControls(kAnnotationDialog, "AnnotationForm",
                {builders::edit(kAnnotationEdit, "Annotation Text", "Mouse into and type here",
                                "Type text and then mouse location")});
  r.addHandler({.name = "AnnotationCancelClick",
                .caption = "Cancel",
                .window = kAnnotationDialog,
                .run = AnnotationCancelClick,
                .hint = "or... press Cancel button"});
}

}  // namespace

void DrawClick(Session& s) {
  ProgramState& st = s.state;
  if (menuChecked(s, menu::Draw)) {
    setMenuCheck(s, menu::Draw, false);
    s.host.hideWindow(kStylePalette);
    // A band shown from the last drag origin goes with the mode.
    eraseRubberBand(s);
    // MouseDragging 0 ends the band-following that was started when the mode was switched on.
    st.MouseDragging = 0;
    return;
  }
  setMenuCheck(s, menu::Draw, true);
  // Each switch-on resets the tool to Line and selects the tool bar's first button, which is the
  // Line button.
  st.ShapeTool = shape_tool::Line;
  s.controls.setIndex(style::ToolGroup, 0);
  s.host.showWindow(kStylePalette);
  // Until the first press, moving the mouse shows a band from the last drag origin.
  st.MouseDragging = 1;
}

void AnnotateClick(Session& s) {
  if (menuChecked(s, menu::Annotate)) {
    setMenuCheck(s, menu::Annotate, false);
    s.host.hideWindow(kAnnotationDialog);
    return;
  }
  setMenuCheck(s, menu::Annotate, true);
  // The canvas takes the annotation font here, so PlaceAnnotation writes in this font and offers
  // it for a vista font file.
  s.ImageSurface.canvas().font = s.state.AnnotationFont;
  s.host.showWindow(kAnnotationDialog);
}

void SelectFontClick(Session& s) {
  // A cancelled dialog returns nothing and the current font stays. The canvas only picks up a new
  // font at the next AnnotateClick.
  if (const auto font = s.host.fontDialog(s.state.AnnotationFont)) s.state.AnnotationFont = *font;
}

void registerDrawing(Registry& r) {
  const auto add = [&r](const char* name, const char* caption, void (*run)(Session&),
                        const char* hint) {
    r.addHandler(
        {.name = name, .caption = caption, .window = "TMainForm", .run = run, .hint = hint});
  };
  add("DrawClick", "&Draw", DrawClick, "Lines|Simple lines drawn");
  add("AnnotateClick", "&Annotate...", AnnotateClick, "Place text on Image");
  add("SelectFontClick", "&Select Font...", SelectFontClick, "Annotation Font selector");
  registerAnnotationDialog(r);
  registerStylePalette(r);
}

}  // namespace vorlane
