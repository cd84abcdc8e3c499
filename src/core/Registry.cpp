/*
 * Stores the page, menu and handler definitions of all modules and refuses any repeated name with
 * std::logic_error. Pages come into being at their first mention by addPage or addControls, and
 * described_ records whether addPage has filled one in. Controls and handlers are found through
 * name maps holding vector positions rather than pointers, so lookups stay valid as the vectors
 * grow.
 */
#include "core/Registry.h"

#include <stdexcept>

namespace vorlane {

// Linear search on window and page name. An unknown page is appended empty and marked undescribed,
// so controls can arrive before the page's description.
PageDef& Registry::pageFor(std::string_view window, std::string_view name) {
  for (PageDef& p : pages_)
    if (p.window == window && p.name == name) return p;
  pages_.push_back({std::string(window), std::string(name), {}, {}, 0, {}});
  described_.push_back(false);
  return pages_.back();
}

void Registry::indexControl(std::size_t page, std::size_t control) {
  const std::string& name = pages_[page].controls[control].name;
  // Control names are one namespace across all pages and windows: the same name on two pages
  // throws.
  if (!controlIndex_.emplace(name, std::pair{page, control}).second)
    throw std::logic_error("control defined twice: " + name);
}

PageDef& Registry::addPage(PageDef page) {
  PageDef& p = pageFor(page.window, page.name);
  // The page's position is kept because described_ is indexed by it and the page is returned
  // through it.
  const std::size_t index = static_cast<std::size_t>(&p - pages_.data());
  if (described_[index]) throw std::logic_error("page described twice: " + page.name);
  described_[index] = true;
  // The incoming controls are set aside and the earlier ones moved into the new description; the
  // set-aside ones are then appended through addControls so each is indexed.
  std::vector<ControlDef> controls = std::move(page.controls);
  page.controls = std::move(p.controls);
  p = std::move(page);
  addControls(p.window, p.name, std::move(controls));
  return pages_[index];
}

void Registry::addControls(std::string_view window, std::string_view page,
                           std::vector<ControlDef> controls) {
  PageDef& p = pageFor(window, page);
  const std::size_t index = static_cast<std::size_t>(&p - pages_.data());
  for (ControlDef& c : controls) {
    p.controls.push_back(std::move(c));
    indexControl(index, p.controls.size() - 1);
  }
}

MenuDef& Registry::addMenu(MenuDef menu) {
  // Linear search on window and name: the same menu name in two windows is allowed.
  if (this->menu(menu.window, menu.name) != nullptr)
    throw std::logic_error("menu defined twice: " + menu.name);
  menus_.push_back(std::move(menu));
  return menus_.back();
}

void Registry::addHandler(HandlerDef handler) {
  // emplace inserts nothing when the name exists. The stored index is the position the handler is
  // about to take in handlers_. Handler names are global, not per window.
  if (!handlerIndex_.emplace(handler.name, handlers_.size()).second)
    throw std::logic_error("handler registered twice: " + handler.name);
  handlers_.push_back(std::move(handler));
}

const PageDef* Registry::page(std::string_view window, std::string_view name) const {
  for (const PageDef& p : pages_)
    if (p.window == window && p.name == name) return &p;
  return nullptr;
}

const MenuDef* Registry::menu(std::string_view window, std::string_view name) const {
  for (const MenuDef& m : menus_)
    if (m.window == window && m.name == name) return &m;
  return nullptr;
}

const HandlerDef* Registry::handler(std::string_view name) const {
  const auto it = handlerIndex_.find(name);
  return it == handlerIndex_.end() ? nullptr : &handlers_[it->second];
}

const ControlDef* Registry::control(std::string_view name) const {
  const auto it = controlIndex_.find(name);
  if (it == controlIndex_.end()) return nullptr;
  return &pages_[it->second.first].controls[it->second.second];
}

bool Registry::runs(std::string_view name) const {
  const HandlerDef* h = handler(name);
  // A registered handler with an empty run counts as not running.
  return h != nullptr && static_cast<bool>(h->run);
}

}  // namespace vorlane
