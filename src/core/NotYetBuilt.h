#pragma once

#include <span>
#include <string_view>

namespace vorlane {

class Registry;
struct Session;

// What the windows offer that this version cannot do yet, in one list, so that each piece of
// work finds and removes its own entries:
//  - a command (a handler name): registered without a run, so its buttons and menu items are
//    shown disabled and the command line refuses it;
//  - a page ("page:" + name): the window shows a note in place of its controls;
//  - an item of a page (group + ":" + index, e.g. "MGVRG:0"): choosing it and running the page
//    answers "<caption> is not available in this version".
struct NotYetBuilt {
  std::string_view window;
  std::string_view name;
  std::string_view caption;
  std::string_view hint = {};
};

std::span<const NotYetBuilt> notYetBuiltList();
const NotYetBuilt* findNotYetBuilt(std::string_view name);

// Registers the commands of the list.
void registerNotYetBuilt(Registry& registry);

// The answer of an item of the list: "<caption> is not available in this version".
void reportNotYetBuilt(Session& s, std::string_view name);

}  // namespace vorlane
