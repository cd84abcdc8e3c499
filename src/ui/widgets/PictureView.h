#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QMenu;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

// The picture control: shows the session's picture 1:1, sized to it, and passes mouse
// presses, moves and releases to the main window's picture handlers.
class PictureView : public QWidget {
  Q_OBJECT
 public:
  PictureView(Session& session, QWidget* parent = nullptr);

  void setPopupMenu(QMenu* menu) { popup_ = menu; }
  // The picture changed: follow its size and repaint.
  void pictureChanged();
  // Repaints at most every few milliseconds; for loops that draw without telling.
  void refreshThrottled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Session& session_;
  QMenu* popup_ = nullptr;
  QElapsedTimer sinceRefresh_;
};

}  // namespace vorlane::ui
