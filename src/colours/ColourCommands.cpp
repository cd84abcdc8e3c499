/*
 * Registers the colour menu commands on a Registry, with one handler per Background Color item and
 * one per 16- and 256-colour set item, each bound to its index or set number. It also adds the
 * Fractal Back toggle and then the picker and Vista colour commands. Every handler added here
 * carries the owner "TMainForm".
 */
#include "colours/ColourCommands.h"

#include "colours/ColourMenuItems.h"
#include "colours/ColourSets.h"
#include "colours/PickerCommands.h"
#include "colours/VistaColours.h"
#include "core/MainMenuNames.h"
#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

namespace {

void addMenuHandler(Registry& r, const char* name, const char* caption,
                    std::function<void(Session&)> run) {
  r.addHandler({name, caption, "TMainForm", std::move(run)});
}

void registerBackgroundItems(Registry& r) {
  for (std::size_t i = 0; i < kBackgroundItems.size(); ++i)
    addMenuHandler(r, kBackgroundItems[i].handlerName, kBackgroundItems[i].caption,
                   [i](Session& s) { chooseBackground(s, i); });
  addMenuHandler(r, "FractalBackClick", "Fractal Back", [](Session& s) {
    // The handler flips the menu check and mirrors the new state into FractalBack as 1 or 0.
    const bool checked = !s.controls.checked(menu::FractalBack);
    s.controls.setChecked(menu::FractalBack, checked);
    s.state.FractalBack = checked ? 1 : 0;
  });
}

void registerColourSetItems(Registry& r) {
  for (const ColourSetItem& item : kColourSet16Items)
    addMenuHandler(r, item.handlerName, item.caption,
                   [n = item.number](Session& s) { chooseColourSet16(s, n); });
  for (const ColourSetItem& item : kColourSet256Items)
    addMenuHandler(r, item.handlerName, item.caption,
                   [n = item.number](Session& s) { chooseColourSet256(s, n); });
}

}  // namespace

void registerColourCommands(Registry& r) {
  registerBackgroundItems(r);
  registerColourSetItems(r);
  registerPickerCommands(r);
  registerVistaColours(r);
}

}  // namespace vorlane
