#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

enum class ControlKind {
  Edit,        // text
  RadioGroup,  // index, -1 for no selection
  CheckBox,    // checked
  Toggle,      // a button that stays down: checked
  UpDown,      // text holding an integer position
  Memo,        // lines
  MenuItem,    // checked, enabled
};

// The description of one control: the system's name, caption and default.
struct ControlDef {
  std::string name;
  ControlKind kind = ControlKind::Edit;
  std::string caption;             // label, group caption or menu caption
  std::string defaultText;         // Edit, UpDown
  int defaultIndex = -1;           // RadioGroup
  bool defaultChecked = false;     // CheckBox, Toggle, MenuItem
  std::vector<std::string> items;  // RadioGroup
  std::string hint;
  std::vector<std::string> defaultLines;  // Memo
};

// The current values of every control, shared by the engine's handlers and the windows.
// Windows subscribe to hear of changes so that a handler's write-back shows at once.
class Controls {
 public:
  using Listener = std::function<void(const std::string& name)>;
  // Lines were appended to a memo; `firstNew` is the index of the first of them.
  using AppendListener = std::function<void(const std::string& name, std::size_t firstNew)>;

  // Adds a control with its default; a name defined before is refused (std::logic_error).
  void define(const ControlDef& def);
  bool has(std::string_view name) const;
  const ControlDef& def(std::string_view name) const;
  std::vector<std::string> names() const;

  const std::string& text(std::string_view name) const;
  void setText(std::string_view name, std::string_view text);
  int index(std::string_view name) const;
  void setIndex(std::string_view name, int index);
  bool checked(std::string_view name) const;
  void setChecked(std::string_view name, bool checked);
  bool enabled(std::string_view name) const;
  void setEnabled(std::string_view name, bool enabled);
  const std::vector<std::string>& lines(std::string_view name) const;
  void setLines(std::string_view name, std::vector<std::string> lines);
  void appendLine(std::string_view name, std::string_view line);

  // Sets a value from its text form, as the command line does: radio groups take an index,
  // check boxes 0 or 1, memos lines separated by "\n". False when the text does not fit.
  bool assign(std::string_view name, std::string_view value);

  // A subscriber with an append listener hears of appended lines through it alone, so it
  // can show just the new lines; without one, an append is a change like any other.
  int subscribe(Listener listener, AppendListener appended = {});
  void unsubscribe(int id);

 private:
  struct Value {
    ControlDef def;
    std::string text;
    int index = -1;
    bool checked = false;
    bool enabled = true;
    std::vector<std::string> lines;
  };
  struct Subscriber {
    Listener changed;
    AppendListener appended;
  };
  Value& get(std::string_view name);
  const Value& get(std::string_view name) const;
  void changed(const std::string& name);
  void appended(const std::string& name, std::size_t firstNew);

  std::map<std::string, Value, std::less<>> values_;
  std::map<int, Subscriber> listeners_;
  int nextListener_ = 1;
};

}  // namespace vorlane
