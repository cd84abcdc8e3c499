/*
 * Helpers that the window tests share: they find widgets by object name, drive them with real
 * mouse and key events, set a new picture size, answer modal dialogs and watch a running job.
 * ModalAnswerer, RunWatchdog and PictureWaitWatcher each own a QTimer, so they act only when the
 * event loop gets to run, such as inside a long job that processes events. A test builds them
 * before the click that opens a dialog or starts a run.
 */
#include "UiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "core/Raster.h"
#include "core/Session.h"
#include "mainwindow/MainWindowCommands.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::uitest {

QAction* actionNamed(QWidget* root, const QString& name) {
  for (QAction* a : root->findChildren<QAction*>())
    if (a->objectName() == name) return a;
  return nullptr;
}

// Returns nullptr when the group is missing or the index falls outside its buttons; buttons are
// counted in findChildren order.
QRadioButton* radioItem(QWidget* root, const QString& group, int index) {
  auto* box = root->findChild<ui::RadioGroup*>(group);
  if (box == nullptr) return nullptr;
  const auto items = box->findChildren<QRadioButton*>();
  return index >= 0 && index < items.size() ? items[index] : nullptr;
}

void clickRadioItem(QWidget* root, const QString& group, int index) {
  QRadioButton* item = radioItem(root, group, index);
  // qFatal ends the whole test run, so a wrong group or index shows up at once.
  if (item == nullptr) qFatal("no item %d in %s", index, qPrintable(group));
  // A radio button takes clicks on its indicator and caption only, not on the whole cell.
  QTest::mouseClick(item, Qt::LeftButton, {}, {6, item->height() / 2});
}

void typeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  // Select-all followed by Delete empties the edit through key events before typing, so the new
  // text replaces the old and the edit sees each keystroke.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button) {
  // The held buttons are the pressed button on a press and empty otherwise, as on a release.
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
  QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void usePictureSize(Session& s, int width, int height) {
  s.state.ImageWidth = width;
  s.state.ImageHeight = height;
  NewPicture(s);
}

void paintPattern(Raster& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.put(x, y, composeColour((x * 7 + y) % 256, (y * 5 + x * 3) % 256, (x + y) * 3 % 256));
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
  connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
  timer_.start(5);
}

void ModalAnswerer::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  // last_ keeps one dialog from being answered again on every 5 ms tick; a modal at a different
  // address counts as new.
  if (modal == nullptr || modal == last_) return;
  last_ = modal;
  auto* box = qobject_cast<QMessageBox*>(modal);
  // A message box is recorded by its text, and any other modal by its title.
  seen << (box != nullptr ? box->text() : modal->windowTitle());
  answer_(modal);
}

void pressOk(QWidget* dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) return ok->click();
  }
  // When there is no message box with an Ok button, any QDialog is accepted.
  if (auto* d = qobject_cast<QDialog*>(dialog)) d->accept();
}

void reject(QWidget* dialog) {
  if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
}

std::function<void(QWidget*)> chooseFile(const std::filesystem::path& file) {
  return [file](QWidget* dialog) {
    auto* d = qobject_cast<QFileDialog*>(dialog);
    // Any dialog other than a file dialog is rejected rather than answered with the file.
    if (d == nullptr) return reject(dialog);
    d->selectFile(QString::fromStdString(file.string()));
    static_cast<QDialog*>(d)->accept();  // public there, and the file dialog's own check runs
  };
}

RunWatchdog::RunWatchdog(Session& s, int ms) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this, &s] {
    fired_ = true;
    // Setting quitting asks the running job to end, as closing the main window does; fired_ tells
    // the test that the watchdog had to step in.
    s.quitting = true;
  });
  timer_.start(ms);
}

PictureWaitWatcher::PictureWaitWatcher(Session& s, std::function<void()> onWait)
    : session_(s), onWait_(std::move(onWait)) {
  connect(&timer_, &QTimer::timeout, this, [this] {
    const ProgramState& st = session_.state;
    // Calls onWait on every tick while a job is active with no stop pending, so it repeats until
    // the job registers a stop or ends.
    if (st.JobActive == 0 || st.StopRequested != 0) return;
    ++waits_;
    onWait_();
  });
  timer_.start(5);
}

}  // namespace vorlane::uitest
