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

// Every page with its controls and every handler with its name and caption.
class Registry {
 public:
  PageSpec& addPage(PageSpec page);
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
  std::vector<HandlerSpec> handlers_;
};

// Runs a registered handler, catching the end-of-program unwinding. False when unknown.
bool runHandler(Session& session, std::string_view name);

}  // namespace vorlane
