/*
 * Keeps one fixed table of commands, pages and page items that cannot run yet, and answers from
 * it: the whole list, a lookup by name, registration of the plain commands with the registry, and
 * the message shown when one is chosen. Lookups scan the table in order and return the first
 * match; names holding a colon are pages or items and are skipped when registering.
 */
#include "core/NotYetBuilt.h"

#include <string>

#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// Every name here is distinct, so a lookup's first match is the only one.
constexpr NotYetBuilt kNotYetBuilt[] = {
    // Iterated Fun page
    {"TMathForm", "MGVRG:0", "Hello, Buttes"},
    {"TMathForm", "MGVRG:1", "Puerto Rico Peak"},
    {"TMathForm", "MGVRG:2", "Forest for the Trees"},
    {"TMathForm", "MGVRG:3", "Lights on, Nobody home"},
    {"TMathForm", "MGVRG:4", "Earth Viewed from Moon"},
    {"TMathForm", "MGCirclesRG:1", "Apolliania's Circles [1..8]"},
    {"TMathForm", "MGCirclesRG:2", "Pharoah's Collar Boned"},
    // Math Graphics pages
    {"TMathForm", "page:Population", "&Population"},
    {"TMathForm", "page:RandomPage", "&Random"},
    {"TMathForm", "page:Curves", "&Curves"},
    {"TMathForm", "page:Bumps", "&Bumps"},
    // Main window: Help and Tools commands
    {"TMainForm", "HelpSearchClick", "&Search for Help On...", "Search help file for a topic"},
    {"TMainForm", "HelpHowToUseClick", "&How to Use Help...", "Help on using the help system"},
    {"TMainForm", "LoadedProgramClick", "Loaded..."},
};

}  // namespace

std::span<const NotYetBuilt> notYetBuiltList() {
  // The span views the static array, so it stays valid for the program's whole run.
  return kNotYetBuilt;
}

const NotYetBuilt* findNotYetBuilt(std::string_view name) {
  for (const NotYetBuilt& entry : kNotYetBuilt)
    if (entry.name == name) return &entry;
  return nullptr;
}

void registerNotYetBuilt(Registry& r) {
  for (const NotYetBuilt& entry : kNotYetBuilt) {
    if (entry.name.find(':') != std::string_view::npos) continue;  // a page or an item
    r.addHandler({.name = std::string(entry.name),
                  .caption = std::string(entry.caption),
                  .window = std::string(entry.window),
                  .hint = std::string(entry.hint)});
  }
}

void reportNotYetBuilt(Session& s, std::string_view name) {
  const NotYetBuilt* entry = findNotYetBuilt(name);
  // A name missing from the table is shown as it stands; for example, "MGVRG:2" gives "Forest for
  // the Trees is not available in this version".
  const std::string what = entry != nullptr ? std::string(entry->caption) : std::string(name);
  s.host.message(what + " is not available in this version", "State of Confusion");
}

}  // namespace vorlane
