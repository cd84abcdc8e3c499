#pragma once

// Helpers of the window tests: finding widgets, acting as a user would, answering modal
// dialogs and keeping runs bounded.
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <functional>

class QAction;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vorlane {
class Raster;
struct Session;
namespace ui {
class VorlaneApplication;
}
}  // namespace vorlane

namespace vorlane::uitest {

// A named action anywhere under root, pop-up menus included; null when there is none.
QAction* actionNamed(QWidget* root, const QString& name);
// Item `index` of the radio group `group` under root.
QRadioButton* radioItem(QWidget* root, const QString& group, int index);
// Clicks item `index` of the radio group `group` under root on its indicator.
void clickRadioItem(QWidget* root, const QString& group, int index);
// Replaces an edit's text by typing, as a user would.
void typeInto(QLineEdit* edit, const QString& text);
// A mouse event at `pos` exactly, straight to the widget. (QTest takes the point (0, 0) for the
// widget's centre, and moves without a button held through the cursor, which does nothing
// when it is already there.)
void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button);

// The picture becomes a white picture of width x height.
void usePictureSize(Session& s, int width, int height);
// Paints the picture so that every pixel differs from its neighbours: moved, lost or extra
// pixels show in a comparison.
void paintPattern(Raster& picture);

// Answers modal dialogs while it lives: each one that becomes active is handed to `answer`
// once, which must close it. `seen` keeps the text of each (a message box's text, else its
// window title).
class ModalAnswerer : public QObject {
  Q_OBJECT
 public:
  explicit ModalAnswerer(std::function<void(QWidget*)> answer);
  QStringList seen;

 private:
  void poll();

  std::function<void(QWidget*)> answer_;
  QTimer timer_;
  QPointer<QWidget> last_;
};

// Ready answers for ModalAnswerer.
void pressOk(QWidget* dialog);
void reject(QWidget* dialog);
// A file dialog: chooses `file` and accepts.
std::function<void(QWidget*)> chooseFile(const std::filesystem::path& file);

// Bounds a handler that waits on the user: after `ms` the session is told the program is
// closing, so the run unwinds at its next event processing. fired() tells the test.
class RunWatchdog : public QObject {
  Q_OBJECT
 public:
  RunWatchdog(Session& s, int ms);
  bool fired() const { return fired_; }

 private:
  QTimer timer_;
  bool fired_ = false;
};

// Waits for a loop that waits for a click on the picture: each time one waits, `onWait` runs
// (for example a click on the picture). Counts the waits served.
class PictureWaitWatcher : public QObject {
  Q_OBJECT
 public:
  PictureWaitWatcher(Session& s, std::function<void()> onWait);
  int waits() const { return waits_; }

 private:
  Session& session_;
  std::function<void()> onWait_;
  QTimer timer_;
  int waits_ = 0;
};

}  // namespace vorlane::uitest
