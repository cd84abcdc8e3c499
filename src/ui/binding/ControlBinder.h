#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

class QAction;
class QWidget;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

// Binds widgets to the engine's control values by objectName, both ways, and runs a button's
// or menu item's handler when it is clicked. Edits, up-downs, radio groups, check boxes, toggle
// buttons and memos are bound to their values, highlight panels show a check; a button runs the
// handler named by its "handler" property (or by its objectName when that names a handler).
class ControlBinder : public QObject {
  Q_OBJECT
 public:
  explicit ControlBinder(Session& session, QObject* parent = nullptr);
  ~ControlBinder() override;

  // Binds every named widget and action under root (root included).
  void bind(QWidget* root);
  void bindAction(QAction* action);

  // Runs a handler from a click; false when no such handler exists.
  bool run(const std::string& handler);

 private:
  void bindWidget(QWidget* widget);
  void bindButton(QWidget* button, const std::string& handler);
  void showValue(const std::string& name);
  void showValue(QObject* object, const std::string& name);
  // Lines from `firstNew` on were appended to a memo: memos get just those lines.
  void showAppended(const std::string& name, std::size_t firstNew);
  void remember(QObject* object, const std::string& name);

  Session& session_;
  int subscription_ = 0;
  bool showing_ = false;  // a value is being shown: the widget's change is not user input
  std::map<std::string, std::vector<QPointer<QObject>>> bound_;
};

// The handler a widget or action runs when clicked.
inline constexpr const char* kHandlerProperty = "handler";

}  // namespace vorlane::ui
