#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Controls.h"

namespace vorlane {

struct Session;

// One page of a window (or a window's menu bar): its controls with their defaults.
struct PageDef {
  std::string window;   // the window's class name, e.g. "TFractalForm"
  std::string name;     // the page's component name, e.g. "Mandelbrot"
  std::string caption;  // e.g. "&Mandelbrot"
  std::string hint;
  int helpTopic = 0;
  std::vector<ControlDef> controls;
};

// A command: a button, menu item or window event, under the system's handler name. A command
// without `run` is one this version does not have yet: its buttons and items are disabled.
struct HandlerDef {
  std::string name;     // e.g. "MandelbrotSetsClick"
  std::string caption;  // what the user sees on the control
  std::string window;
  std::function<void(Session&)> run;
  std::string hint;  // "short|long" or one text for both
};

// A menu item of a window: the handler it runs and the control that holds its check mark.
struct MenuItemDef {
  std::string name;      // control name of the item (its check and enabled state)
  std::string caption;   // with & for the accelerator
  std::string shortcut;  // e.g. "Ctrl+S"
  std::string hint;      // "short|long" or one text for both
  std::string handler;   // run when chosen; empty for a submenu or a separator
  bool checkable = false;
  bool defaultChecked = false;
  bool separator = false;
  bool columnBreak = false;        // starts a new column of a two-column menu
  std::vector<MenuItemDef> items;  // a submenu
};

struct MenuDef {
  std::string window;  // e.g. "TMainForm"
  std::string name;    // e.g. "MainMenu1", "PopupMenu1"
  std::vector<MenuItemDef> items;
};

// Every page with its controls, every menu and every handler with its name and caption. Each
// module adds its own; a name given twice is refused (std::logic_error), so two modules can
// never silently fight over a control or a command.
class Registry {
 public:
  // Describes a page. Controls added to it before (addControls) are kept.
  PageDef& addPage(PageDef page);
  // Adds controls to a page of a window, which need not be described yet.
  void addControls(std::string_view window, std::string_view page,
                   std::vector<ControlDef> controls);
  MenuDef& addMenu(MenuDef menu);
  void addHandler(HandlerDef handler);

  const std::vector<PageDef>& pages() const { return pages_; }
  const std::vector<MenuDef>& menus() const { return menus_; }
  const std::vector<HandlerDef>& handlers() const { return handlers_; }
  const PageDef* page(std::string_view window, std::string_view name) const;
  const MenuDef* menu(std::string_view window, std::string_view name) const;
  const HandlerDef* handler(std::string_view name) const;
  const ControlDef* control(std::string_view name) const;
  // True when the handler is registered and does something in this version.
  bool runs(std::string_view name) const;

 private:
  PageDef& pageFor(std::string_view window, std::string_view name);
  void indexControl(std::size_t page, std::size_t control);

  std::vector<PageDef> pages_;
  std::vector<bool> described_;  // per page: addPage has described it
  std::vector<MenuDef> menus_;
  std::vector<HandlerDef> handlers_;
  std::map<std::string, std::size_t, std::less<>> handlerIndex_;
  std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> controlIndex_;
};

}  // namespace vorlane
