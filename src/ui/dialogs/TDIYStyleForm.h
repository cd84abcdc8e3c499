#pragma once

#include <QWidget>
#include <span>
#include <vector>

class QToolButton;

namespace vorlane {
struct Session;
struct StyleButton;
}  // namespace vorlane

namespace vorlane::ui {

class ControlBinder;

// The drawing style palette ("Pen and Brush Styler"): the shape tools, the paint brush size,
// and the pen, brush and copy-mode bars shown by the pen and brush toggles. Each button runs
// its handler; the engine's groups say which button of a bar is down.
class TDIYStyleForm : public QWidget {
  Q_OBJECT
 public:
  TDIYStyleForm(Session& session, ControlBinder& binder);
  ~TDIYStyleForm() override;

 private:
  struct Bar {
    const char* group;
    std::vector<QToolButton*> buttons;
  };

  QWidget* makeTopRow();
  QWidget* makePenBar();
  QWidget* makeBrushBar();
  QWidget* makeCopyModeBar();
  // Buttons of a bar from the engine's table, icons from `glyph` (text when null).
  void addButtons(QWidget* parent, Bar& bar, std::span<const StyleButton> table,
                  QIcon (*glyph)(int), int columns = 0);
  QToolButton* toggle(QWidget* parent, const char* control, const QIcon& icon);
  void connectUpDown(const char* control, const char* handler);
  void showState();

  Session& session_;
  ControlBinder& binder_;
  int subscription_ = 0;
  bool running_ = false;  // an up-down's handler runs: its write-back is no new input
  std::vector<Bar> bars_;
  QWidget* penBar_ = nullptr;
  QWidget* brushBar_ = nullptr;
  QWidget* copyModeBar_ = nullptr;
  QToolButton* indicator_ = nullptr;
};

}  // namespace vorlane::ui
