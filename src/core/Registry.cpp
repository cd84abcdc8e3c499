#include "core/Registry.h"

#include <stdexcept>

#include "core/Host.h"
#include "core/Session.h"

namespace vorlane {

PageSpec& Registry::addPage(PageSpec page) {
  pages_.push_back(std::move(page));
  return pages_.back();
}

MenuSpec& Registry::addMenu(MenuSpec menu) {
  menus_.push_back(std::move(menu));
  return menus_.back();
}

const MenuSpec* Registry::menu(std::string_view window, std::string_view name) const {
  for (const auto& m : menus_)
    if (m.window == window && m.name == name) return &m;
  return nullptr;
}

void Registry::addHandler(HandlerSpec handler) {
  if (this->handler(handler.name) != nullptr)
    throw std::logic_error("handler registered twice: " + handler.name);
  handlers_.push_back(std::move(handler));
}

const HandlerSpec* Registry::handler(std::string_view name) const {
  for (const auto& h : handlers_)
    if (h.name == name) return &h;
  return nullptr;
}

const PageSpec* Registry::page(std::string_view window, std::string_view name) const {
  for (const auto& p : pages_)
    if (p.window == window && p.name == name) return &p;
  return nullptr;
}

bool runHandler(Session& session, std::string_view name) {
  const HandlerSpec* h = Registry::program().handler(name);
  if (h == nullptr) return false;
  try {
    h->run(session);
  } catch (const RunAborted&) {
    // The program is ending; an outer loop learns it from its own next processEvents().
  }
  return true;
}

}  // namespace vorlane
