/*
 * Builds ControlDef values, one helper per kind of control, setting only the fields that kind
 * reads and leaving the rest at the struct's defaults, ready for Controls::define.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Controls.h"

namespace vorlane::builders {

// Short builders for the control descriptions of the windows' pages.

inline ControlDef edit(std::string name, std::string caption, std::string text,
                       std::string hint = {}) {
  ControlDef c;
  c.name = std::move(name);
  c.kind = ControlKind::Edit;
  c.caption = std::move(caption);
  c.defaultText = std::move(text);
  c.hint = std::move(hint);
  return c;
}

// The index is stored as given: neither this builder nor define checks it against items, whereas
// assign accepts only -1 through items.size() - 1.
inline ControlDef radio(std::string name, std::string caption, std::vector<std::string> items,
                        int index, std::string hint = {}) {
  ControlDef c;
  c.name = std::move(name);
  c.kind = ControlKind::RadioGroup;
  c.caption = std::move(caption);
  c.items = std::move(items);
  c.defaultIndex = index;
  c.hint = std::move(hint);
  return c;
}

// Shared by CheckBox, Toggle and MenuItem, which all keep a checked flag; defaultChecked stays
// false, so each of them starts unchecked.
inline ControlDef check(std::string name, ControlKind kind, std::string caption,
                        std::string hint = {}) {
  ControlDef c;
  c.name = std::move(name);
  c.kind = kind;
  c.caption = std::move(caption);
  c.hint = std::move(hint);
  return c;
}

// The position is kept as text, the same way an edit's text is, and the control gets no caption.
inline ControlDef upDown(std::string name, std::string position, std::string hint = {}) {
  ControlDef c;
  c.name = std::move(name);
  c.kind = ControlKind::UpDown;
  c.defaultText = std::move(position);
  c.hint = std::move(hint);
  return c;
}

inline ControlDef memo(std::string name, std::string hint, std::vector<std::string> lines = {}) {
  ControlDef c;
  c.name = std::move(name);
  c.kind = ControlKind::Memo;
  c.hint = std::move(hint);
  c.defaultLines = std::move(lines);
  return c;
}

}  // namespace vorlane::builders
