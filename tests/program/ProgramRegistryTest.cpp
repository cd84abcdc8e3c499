// The program's registry guards itself: every command a menu, the tool bar or the picture's
// pop-up menu names exists.
#include "program/ProgramRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Registry.h"
#include "mathwindow/MathPages.h"

namespace vorlane {
namespace {

// Walks the menu tree depth first; an item with an empty handler adds nothing, but its children
// are still searched.
void collectHandlers(const std::vector<MenuItemDef>& items, std::vector<std::string>& out) {
  for (const MenuItemDef& item : items) {
    if (!item.handler.empty()) out.push_back(item.handler);
    collectHandlers(item.items, out);
  }
}

TEST(ProgramRegistry, EveryCommandOfAMenuIsRegistered) {
  const Registry& r = programRegistry();
  for (const MenuDef& menu : r.menus()) {
    std::vector<std::string> handlers;
    collectHandlers(menu.items, handlers);
    // A menu that names no command at all fails here, before its handlers are looked up.
    EXPECT_FALSE(handlers.empty()) << menu.name;
    for (const std::string& h : handlers)
      EXPECT_NE(r.handler(h), nullptr) << menu.name << ": " << h;
  }
}

// Handlers, controls, pages and menus each throw std::logic_error when a name is added a second
// time.
TEST(ProgramRegistry, ANameGivenTwiceIsRefused) {
  Registry r;
  r.addHandler({.name = "AClick"});
  EXPECT_THROW(r.addHandler({.name = "AClick"}), std::logic_error);
  r.addControls("TMathForm", "Curves", {ControlDef{.name = "AEdit"}});
  // A control name is refused even under another page of the same window, so control names do not
  // repeat within a window.
  EXPECT_THROW(r.addControls("TMathForm", "Turtles", {ControlDef{.name = "AEdit"}}),
               std::logic_error);
  // The page is described after a control was already registered for it; the later check shows
  // that description does not drop that control.
  r.addPage({.window = "TMathForm", .name = "Curves", .caption = "&Curves"});
  EXPECT_THROW(r.addPage({.window = "TMathForm", .name = "Curves"}), std::logic_error);
  EXPECT_EQ(r.page("TMathForm", "Curves")->controls.size(), 1u);  // kept by the description
  r.addMenu({.window = "TMainForm", .name = "MainMenu1"});
  EXPECT_THROW(r.addMenu({.window = "TMainForm", .name = "MainMenu1"}), std::logic_error);
}

TEST(ProgramRegistry, EveryMathPageOfTheTableIsDescribed) {
  for (const MathPage& page : kMathPages) {
    const PageDef* def = programRegistry().page(kMathWindow, page.name);
    ASSERT_NE(def, nullptr) << page.name;
    EXPECT_EQ(def->caption, page.caption);
    // Each math page's help button needs a handler named after the button with "Click" appended.
    EXPECT_NE(programRegistry().handler(std::string(page.helpButton) + "Click"), nullptr);
  }
}

}  // namespace
}  // namespace vorlane
