#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controls.h"

namespace vorlane {

struct Session;

// One page of a window (or a window's menu bar): its controls with their defaults.
struct PageSpec {
  std::string window;   // the window's class name, e.g. "TFractalForm"
  std::string name;     // the page's component name, e.g. "Mandelbrot"
  std::string caption;  // e.g. "&Mandelbrot"
  std::string hint;
  int helpTopic = 0;
  std::vector<ControlSpec> controls;
};

// A command: a button, menu item or window event, under the system's handler name.
struct HandlerSpec {
  std::string name;     // e.g. "MandelbrotSetsClick"
  std::string caption;  // what the user sees on the control
  std::string window;
  std::function<void(Session&)> run;
};

// A menu item of a window: the handler it runs and the control that holds its check mark.
struct MenuItemSpec {
  std::string name;      // control name of the item (its check and enabled state)
  std::string caption;   // with & for the accelerator
  std::string shortcut;  // e.g. "Ctrl+S"
  std::string hint;      // "short|long" or one text for both
  std::string handler;   // run when chosen; empty for a submenu or a separator
  bool checkable = false;
  bool defaultChecked = false;
  bool separator = false;
  bool columnBreak = false;         // starts a new column of a two-column menu
  std::vector<MenuItemSpec> items;  // a submenu
};

struct MenuSpec {
  std::string window;  // e.g. "TMainForm"
  std::string name;    // e.g. "MainMenu1", "PopupMenu1"
  std::vector<MenuItemSpec> items;
};

// Every page with its controls, every menu and every handler with its name and caption.
class Registry {
 public:
  PageSpec& addPage(PageSpec page);
  MenuSpec& addMenu(MenuSpec menu);
  const std::vector<MenuSpec>& menus() const { return menus_; }
  const MenuSpec* menu(std::string_view window, std::string_view name) const;
  // Controls that belong to no page of their own (menus, dialogs) go to a page too.
  void addHandler(HandlerSpec handler);

  const std::vector<PageSpec>& pages() const { return pages_; }
  const std::vector<HandlerSpec>& handlers() const { return handlers_; }
  const HandlerSpec* handler(std::string_view name) const;
  const PageSpec* page(std::string_view window, std::string_view name) const;

  // The registry of the whole program, built once.
  static const Registry& program();

 private:
  std::vector<PageSpec> pages_;
  std::vector<MenuSpec> menus_;
  std::vector<HandlerSpec> handlers_;
};

// Runs a registered handler, catching the end-of-program unwinding. False when unknown.
bool runHandler(Session& session, std::string_view name);

}  // namespace vorlane
