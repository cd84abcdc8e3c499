/*
 * Builds the declarative definitions of the main window's menu bar, the picture's pop-up menu and
 * the tool bar. Small builders make plain items, checkable items, separators and submenus. Each
 * item names the registered handler it runs, so a menu item and a tool bar button run the same
 * command when they share a handler name. The Image Size, Background Color and Foreground Color
 * Set submenus are generated from shared tables rather than written out. The items that start
 * checked are chosen here from fields of those tables.
 */
#include "mainwindow/MainMenu.h"

#include <array>
#include <string>

#include "core/MainMenuNames.h"
#include "mainwindow/ImageSizes.h"

namespace vorlane {

namespace {

// An empty shortcut leaves the item without a key; only Save, Cut Out inner, Copy All and Paste
// all pass one.
MenuItemDef item(std::string name, std::string caption, std::string handler, std::string hint = {},
                 std::string shortcut = {}) {
  MenuItemDef m;
  m.name = std::move(name);
  m.caption = std::move(caption);
  m.handler = std::move(handler);
  m.hint = std::move(hint);
  m.shortcut = std::move(shortcut);
  return m;
}

// A check item never gets a shortcut, and it starts unchecked unless checked is true.
MenuItemDef check(std::string name, std::string caption, std::string handler, std::string hint = {},
                  bool checked = false) {
  MenuItemDef m = item(std::move(name), std::move(caption), std::move(handler), std::move(hint));
  m.checkable = true;
  m.defaultChecked = checked;
  return m;
}

MenuItemDef separator() {
  MenuItemDef m;
  m.separator = true;
  return m;
}

MenuItemDef submenu(std::string name, std::string caption, std::vector<MenuItemDef> items,
                    std::string hint = {}) {
  // A submenu is an item with an empty handler name; choosing it only opens its child items.
  MenuItemDef m = item(std::move(name), std::move(caption), {}, std::move(hint));
  m.items = std::move(items);
  return m;
}

// The File menu is listed in display order, with separators grouping open and save, printing, and
// exit.
MenuItemDef fileMenu() {
  return submenu(
      "File1", "&File",
      {item("FileOpen", "&Open...", "FileOpenClick", "Open an existing file"),
       item("FileSave", "&Save", "FileSaveClick", "Save current file", "Ctrl+S"),
       item("FileSaveAs", "Save &As...", "FileSaveAsClick", "Save current file under a new name"),
       item("FileResize", "Resize...", "FileResizeClick"), separator(),
       item("FilePrint", "&Print", "FilePrintClick", "Print current file"),
       check(menu::PrintBig, "Print &Big", "PrintBigClick", "Twice Image size"),
       item("FilePrintSetup", "P&rint Setup...", "FilePrintSetupClick", "Change printer setup"),
       separator(), item("FileExit", "E&xit", "FileExitClick", "Exit this application")});
}

MenuItemDef editMenu() {
  return submenu(
      "Edit1", "&Edit",
      {item("EditCropEdge", "Crop off &edge", "CropEdgeClick", "Crop off Edges"),
       item("EditCutOutInner", "Cu&t Out inner", "CutOutInnerClick",
            "Delete selected area|Picture Frame", "Ctrl+X"),
       item("EditClearAll", "Clear All...Why?", "ClearAllClick", "Clear all"), separator(),
       item("EditCopyAll", "&Copy All", "CopyAllClick", "Copy All to clipboard", "Ctrl+C"),
       item("EditCopyArea", "Copy Area", "CopyAreaClick",
            "Copy select|Copy Selected area to Clipboard"),
       item("EditPasteAll", "&Paste all", "PasteAllClick", "Paste contents of clipboard", "Ctrl+V"),
       item("EditPasteIntoArea", "Paste into area", "PasteIntoAreaClick",
            "Paste into selected area")});
}

MenuItemDef imageSizeMenu() {
  std::vector<MenuItemDef> sizes;
  // Only the 640 x 480 entry starts checked, matching the table's first size.
  for (const ImageSize& size : kImageSizes)
    sizes.push_back(check(size.itemName, size.caption, size.handlerName, {}, size.width == 640));
  return submenu("ImageSize1", "&Image Size", std::move(sizes), "Generated size of Image");
}

MenuItemDef backgroundMenu() {
  std::vector<MenuItemDef> items;
  // Items keep the table's order, and a column break in the table starts a new menu column.
  for (const BackgroundItem& bg : kBackgroundItems) {
    // Before each item that starts a new column, a separator and the Fractal Back check item are
    // inserted, so Fractal Back sits at the top of that column.
    if (bg.columnBreak) {
      items.push_back(separator());
      items.push_back(check(menu::FractalBack, "Fractal Back", "FractalBackClick",
                            "Fractal Minimizer|Sets Fractal 0 as Backfround Color"));
    }
    // An item starts checked only when its colour is 0xFF0000 and its fixed flag is set.
    MenuItemDef m =
        check(bg.itemName, bg.caption, bg.handlerName, bg.hint, bg.colour == 0xFF0000 && bg.fixed);
    // The column break is copied onto the item itself, after the inserted Fractal Back entry.
    m.columnBreak = bg.columnBreak;
    items.push_back(std::move(m));
  }
  return submenu("BackgroundColor1", "&Background Color", std::move(items),
                 "Change it, some images fill the image...");
}

MenuItemDef foregroundMenu() {
  std::vector<MenuItemDef> items;
  // The 16-colour sets come first and the set numbered 3 starts checked; a separator then divides
  // them from the 256-colour sets.
  for (const ColourSetItem& set : kColourSet16Items)
    items.push_back(check(set.itemName, set.caption, set.handlerName, set.hint, set.number == 3));
  items.push_back(separator());
  for (const ColourSetItem& set : kColourSet256Items)
    items.push_back(check(set.itemName, set.caption, set.handlerName, set.hint, set.number == 2));
  return submenu("ForegroundColorSet1", "&Foreground Color Set", std::move(items),
                 "Select a Color set");
}

MenuItemDef optionsMenu() {
  // The three generated submenus nest inside Options, between the drawing items and the two
  // processing-done checks.
  return submenu(
      "Options1", "&Options",
      {check(menu::Draw, "&Draw", "DrawClick", "Lines|Simple lines drawn"),
       check(menu::Annotate, "&Annotate...", "AnnotateClick", "Place text on Image"),
       item("SelectFont", "&Select Font...", "SelectFontClick", "Annotation Font selector"),
       separator(), imageSizeMenu(), backgroundMenu(), foregroundMenu(), separator(),
       check(menu::ProcessingDoneAlarm, "&Processing Done Alarm", "ProcessingDoneAlarmClick",
             "Signals Processing Completed"),
       check(menu::ProcessingDoneVoices, "Processing Done &Voices", "ProcessingDoneVoicesClick",
             "Signals Processing Completed"),
       separator(), item("Preferences", "P&references...", "PreferencesClick")});
}

MenuItemDef helpMenu() {
  return submenu(
      "Help1", "&Help",
      {item("HelpContents", "&Contents...", "HelpContentsClick",
            "Display the help contents screen"),
       item("HelpSearch", "&Search for Help On...", "HelpSearchClick",
            "Search help file for a topic"),
       item("HelpHowToUse", "&How to Use Help...", "HelpHowToUseClick",
            "Help on using the help system"),
       separator(), item("HelpAbout", "&About...", "HelpAboutClick", "Show program information")});
}

}  // namespace

MenuDef mainMenuDef() {
  // The window name ties the menu to the main window; the items are filled in just below.
  MenuDef m{"TMainForm", "MainMenu1", {}};
  m.items = {
      fileMenu(),
      editMenu(),
      optionsMenu(),
      item("Fractals", "&Fractals...", "FractalsClick",
           "Fractal Selector|Fractal Selector generates Fractal Images"),
      item("ThreeD", "3&D...", "ThreeDClick"),
      item("Math", "&Math...", "MathClick",
           "Math Selector|Math Selector generates Mathematical Images"),
      submenu("Tools1", "&Tools", {item("LoadedProgram", "Loaded...", "LoadedProgramClick")}),
      helpMenu()};
  return m;
}

// The pop-up's items run the zoom handlers registered for the main window; Pan carries the only
// hint.
MenuDef pictureMenuDef() {
  return {"TMainForm",
          "PopupMenu1",
          {item("UnZoom11", "UnZoom 1:1", "UnZoom11Click"),
           item("FitToWindow", "Fit to Window", "FitToWindowClick"),
           item("ZoomOutOne", "Zoom Out One", "ZoomOutOneClick"),
           item("ZoomInMouse", "Zoom in Mouse...", "ZoomInMouseClick"),
           item("Pan", "Pan", "PanClick", "Pan This")}};
}

// The tool bar's buttons run the same handlers as the menu items; their names carry the hint
// shown for each button.
MenuDef toolBarDef() {
  return {
      "TMainForm",
      "ToolBar1",
      {item("OpenBtn", "Open", "FileOpenClick", "Open an existing file"),
       item("SaveBtn", "Save", "FileSaveClick", "Save current file"),
       item("SaveAsBtn", "Save As", "FileSaveAsClick", "Save current file under a new name"),
       item("PrintBtn", "Print", "FilePrintClick", "Print current file"),
       item("PrintSetupBtn", "Print Setup", "FilePrintSetupClick", "Change printer setup"),
       separator(),
       item("CropBtn", "Crop off edge", "CropEdgeClick", "Crop off Edges"),
       item("CutBtn", "Cut", "CutOutInnerClick", "Delete selected area|Picture Frame"),
       item("CopyBtn", "Copy", "CopyAllClick", "Copy All to clipboard"),
       item("PasteBtn", "Paste", "PasteAllClick", "Paste contents of clipboard"),
       item("PasteAreaBtn", "Paste Area", "PasteIntoAreaClick",
            "Paste Area|Paste Clipboard onto an Area"),
       separator(),
       item("DrawBtn", "Draw on Image", "DrawClick", "Lines|Simple lines drawn"),
       item("AnnotateBtn", "Annotate Image", "AnnotateClick", "Place text on Image"),
       item("SelectFontBtn", "Select Font", "SelectFontClick", "Annotation Font selector"),
       item("AlarmBtn", "eof alarm", "ProcessingDoneAlarmClick", "eof alarm"),
       separator(),
       item("HelpContentsBtn", "Help Contents", "HelpContentsClick",
            "Display the help contents screen"),
       item("TopicSearchBtn", "Topic Search", "HelpSearchClick", "Search help file for a topic"),
       item("HowToUseHelpBtn", "How to Use Help", "HelpHowToUseClick",
            "Help on using the help system"),
       item("AboutBtn", "About", "HelpAboutClick", "Show program information"),
       item("ExitBtn", "Exit", "FileExitClick", "Exit this application")}};
}

}  // namespace vorlane
