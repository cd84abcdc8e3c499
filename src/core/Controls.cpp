/*
 * Keeps the live value of every defined control in a map keyed by name, and tells subscribers
 * after each change. define seeds a value from its ControlDef; the typed getters and setters then
 * read and write it, and the setters call changed or appended so that windows can redraw. assign
 * turns command-line text into the matching typed setter. An unknown name throws std::out_of_range
 * from get in every accessor, but assign answers false instead.
 */
#include "core/Controls.h"

#include <stdexcept>

#include "core/NumberText.h"

namespace vorlane {

// Defining a control tells no listener; enabled starts true from Value's own default.
void Controls::define(const ControlDef& def) {
  if (has(def.name)) throw std::logic_error("control defined twice: " + def.name);
  Value v;
  v.def = def;
  v.text = def.defaultText;
  v.index = def.defaultIndex;
  v.checked = def.defaultChecked;
  v.lines = def.defaultLines;
  values_[def.name] = std::move(v);
}

bool Controls::has(std::string_view name) const {
  return values_.find(name) != values_.end();
}

const ControlDef& Controls::def(std::string_view name) const {
  return get(name).def;
}

// Names come out in the map's order, which is sorted by string comparison.
std::vector<std::string> Controls::names() const {
  std::vector<std::string> out;
  for (const auto& [name, value] : values_) out.push_back(name);
  return out;
}

Controls::Value& Controls::get(std::string_view name) {
  auto it = values_.find(name);
  if (it == values_.end()) throw std::out_of_range("unknown control " + std::string(name));
  return it->second;
}

const Controls::Value& Controls::get(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) throw std::out_of_range("unknown control " + std::string(name));
  return it->second;
}

void Controls::changed(const std::string& name) {
  // Copy: a listener may subscribe or unsubscribe while being told.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) listener.changed(name);
}

// The listener map is copied for the same reason as in changed. Each subscriber hears through its
// append listener when it has one, and through its change listener otherwise.
void Controls::appended(const std::string& name, std::size_t firstNew) {
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) {
    if (listener.appended)
      listener.appended(name, firstNew);
    else
      listener.changed(name);
  }
}

const std::string& Controls::text(std::string_view name) const {
  return get(name).text;
}

void Controls::setText(std::string_view name, std::string_view text) {
  Value& v = get(name);
  // An unchanged value returns early, so listeners hear only real changes; setIndex, setChecked
  // and setEnabled do the same.
  if (v.text == text) return;
  v.text = std::string(text);
  // Passes the stored std::string, since changed and the listeners take one while the argument is
  // only a view.
  changed(v.def.name);
}

int Controls::index(std::string_view name) const {
  return get(name).index;
}

void Controls::setIndex(std::string_view name, int index) {
  Value& v = get(name);
  if (v.index == index) return;
  v.index = index;
  changed(v.def.name);
}

bool Controls::checked(std::string_view name) const {
  return get(name).checked;
}

void Controls::setChecked(std::string_view name, bool checked) {
  Value& v = get(name);
  if (v.checked == checked) return;
  v.checked = checked;
  changed(v.def.name);
}

bool Controls::enabled(std::string_view name) const {
  return get(name).enabled;
}

void Controls::setEnabled(std::string_view name, bool enabled) {
  Value& v = get(name);
  if (v.enabled == enabled) return;
  v.enabled = enabled;
  changed(v.def.name);
}

const std::vector<std::string>& Controls::lines(std::string_view name) const {
  return get(name).lines;
}

void Controls::setLines(std::string_view name, std::vector<std::string> lines) {
  Value& v = get(name);
  // Lines are not compared with the old ones, so every call notifies.
  v.lines = std::move(lines);
  changed(v.def.name);
}

void Controls::appendLine(std::string_view name, std::string_view line) {
  Value& v = get(name);
  v.lines.emplace_back(line);
  // The new line is the last one: a memo that held three lines reports firstNew 3.
  appended(v.def.name, v.lines.size() - 1);
}

bool Controls::assign(std::string_view name, std::string_view value) {
  if (!has(name)) return false;
  const ControlDef& s = def(name);
  switch (s.kind) {
    case ControlKind::Edit:
    case ControlKind::UpDown:
      setText(name, value);
      return true;
    case ControlKind::RadioGroup: {
      auto n = textToInt(value);
      // -1 clears the selection. With three items, "2" is accepted and "3" is refused.
      if (!n.ok() || n.value < -1 || n.value >= static_cast<int>(s.items.size())) return false;
      setIndex(name, n.value);
      return true;
    }
    case ControlKind::CheckBox:
    case ControlKind::Toggle:
    case ControlKind::MenuItem:
      // Only the exact texts 0 and 1 are accepted, so "true" or " 1" are refused.
      if (value != "0" && value != "1") return false;
      setChecked(name, value == "1");
      return true;
    case ControlKind::Memo: {
      std::vector<std::string> lines;
      std::string_view rest = value;
      // Splits at every newline: "a\nb" gives two lines, "a\n" gives "a" and an empty line, and an
      // empty text gives one empty line.
      while (true) {
        auto nl = rest.find('\n');
        lines.emplace_back(rest.substr(0, nl));
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
      }
      setLines(name, std::move(lines));
      return true;
    }
  }
  return false;
}

// Ids count up from 1, one per call. Erasing an id that is not subscribed does nothing.
int Controls::subscribe(Listener listener, AppendListener appended) {
  const int id = nextListener_++;
  listeners_[id] = {std::move(listener), std::move(appended)};
  return id;
}

void Controls::unsubscribe(int id) {
  listeners_.erase(id);
}

}  // namespace vorlane
