// The program's registry guards itself: every command a menu, the tool bar or the picture's
// pop-up menu names exists, and the list of what is not built yet names only real things.
#include "program/ProgramRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NotYetBuilt.h"
#include "core/Registry.h"
#include "mathwindow/MathPages.h"

namespace vorlane {
namespace {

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
    EXPECT_FALSE(handlers.empty()) << menu.name;
    for (const std::string& h : handlers)
      EXPECT_NE(r.handler(h), nullptr) << menu.name << ": " << h;
  }
}

TEST(ProgramRegistry, CommandsNotYetBuiltAreRegisteredWithoutAFunction) {
  const Registry& r = programRegistry();
  for (const NotYetBuilt& entry : notYetBuiltList()) {
    const std::string name(entry.name);
    if (name.starts_with("page:")) {
      EXPECT_NE(r.page(entry.window, name.substr(5)), nullptr) << name;
    } else if (const auto colon = name.find(':'); colon != std::string::npos) {
      const ControlDef* group = r.control(name.substr(0, colon));
      ASSERT_NE(group, nullptr) << name;
      const std::size_t item = std::stoul(name.substr(colon + 1));
      ASSERT_LT(item, group->items.size()) << name;
      EXPECT_EQ(group->items[item], entry.caption) << name;
    } else {
      const HandlerDef* h = r.handler(name);
      ASSERT_NE(h, nullptr) << name;
      EXPECT_FALSE(h->run) << name;
      EXPECT_EQ(h->window, entry.window) << name;
    }
  }
}

TEST(ProgramRegistry, ANameGivenTwiceIsRefused) {
  Registry r;
  r.addHandler({.name = "AClick"});
  EXPECT_THROW(r.addHandler({.name = "AClick"}), std::logic_error);
  r.addControls("TMathForm", "Curves", {ControlDef{.name = "AEdit"}});
  EXPECT_THROW(r.addControls("TMathForm", "Turtles", {ControlDef{.name = "AEdit"}}),
               std::logic_error);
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
    EXPECT_NE(programRegistry().handler(std::string(page.helpButton) + "Click"), nullptr);
  }
}

}  // namespace
}  // namespace vorlane
