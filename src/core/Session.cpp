#include "core/Session.h"

#include "core/Registry.h"

namespace vorlane {

namespace {

// Menu items hold a check and an enabled state; an item that runs nothing in this version is
// shown disabled.
void defineMenuControls(Controls& controls, const Registry& registry,
                        const std::vector<MenuItemDef>& items) {
  for (const MenuItemDef& item : items) {
    if (!item.name.empty()) {
      ControlDef def;
      def.name = item.name;
      def.kind = ControlKind::MenuItem;
      def.caption = item.caption;
      def.hint = item.hint;
      def.defaultChecked = item.defaultChecked;
      controls.define(def);
      const bool works = !item.items.empty() || item.separator || registry.runs(item.handler);
      controls.setEnabled(item.name, works);
    }
    defineMenuControls(controls, registry, item.items);
  }
}

}  // namespace

Session::Session(Host& h, const Registry& r) : host(h), registry(r) {
  for (const PageDef& page : registry.pages())
    for (const ControlDef& control : page.controls) controls.define(control);
  for (const MenuDef& menu : registry.menus()) defineMenuControls(controls, registry, menu.items);
  ImageSurface.setSize(state.ImageWidth, state.ImageHeight);
  BackupBitmap.setSize(state.ImageWidth, state.ImageHeight);
}

}  // namespace vorlane
