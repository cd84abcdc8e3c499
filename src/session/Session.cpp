/*
 * Sets up a session: its three sub-states, a control for every page control and named menu item of
 * the program registry, and two image surfaces at the state's picture size.
 */
#include "core/Session.h"

#include "colours/ColourState.h"
#include "core/Registry.h"
#include "fractals/FractalState.h"
#include "mathgraphics/MathState.h"

namespace vorlane {

namespace {

void defineMenuControls(Controls& controls, const std::vector<MenuItemSpec>& items) {
  for (const MenuItemSpec& item : items) {
    // Unnamed items and names already defined are skipped, so the first definition of a name wins,
    // page controls included; their sub-items are still visited.
    if (!item.name.empty() && !controls.has(item.name)) {
      ControlSpec spec;
      spec.name = item.name;
      spec.kind = ControlKind::MenuItem;
      spec.caption = item.caption;
      spec.hint = item.hint;
      spec.defaultChecked = item.defaultChecked;
      controls.define(spec);
      // An item is enabled only when it opens a submenu, is a separator, or has its handler
      // registered.
      const bool works = !item.items.empty() || item.separator ||
                         Registry::program().handler(item.handler) != nullptr;
      controls.setEnabled(item.name, works);
    }
    defineMenuControls(controls, item.items);
  }
}

}  // namespace

Session::Session(Host& h)
    : host(h),
      colour(std::make_unique<ColourState>()),
      fractal(std::make_unique<FractalState>()),
      math(std::make_unique<MathState>()) {
  const Registry& registry = Registry::program();
  for (const PageSpec& page : registry.pages())
    for (const ControlSpec& control : page.controls) controls.define(control);
  for (const MenuSpec& menu : registry.menus()) defineMenuControls(controls, menu.items);
  ImageSurface.setSize(state.ImageWidth, state.ImageHeight);
  BackupBitmap.setSize(state.ImageWidth, state.ImageHeight);
}

Session::~Session() = default;

}  // namespace vorlane
