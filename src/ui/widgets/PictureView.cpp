/*
 * Paints the session's image surface 1:1 straight from its pixel rows and keeps the widget's fixed
 * size equal to the raster's size. It passes mouse events to the picture mouse handlers through
 * runGuarded. pictureChanged resizes the widget, schedules a repaint and restarts the timer that
 * refreshThrottled checks.
 */
#include "ui/widgets/PictureView.h"

#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "core/Dispatch.h"
#include "core/Session.h"
#include "mainwindow/PictureMouse.h"

namespace vorlane::ui {

PictureView::PictureView(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("Image2");
  // Mouse tracking is on so that moves reach ImageMouseMove even with no button held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  sinceRefresh_.start();
  pictureChanged();
}

void PictureView::pictureChanged() {
  const Raster& r = session_.ImageSurface;
  // A negative raster width or height is clamped to 0.
  const QSize size(std::max(r.width(), 0), std::max(r.height(), 0));
  if (this->size() != size) setFixedSize(size);
  update();
  sinceRefresh_.restart();
}

void PictureView::refreshThrottled() {
  // At 40 ms between calls, this allows at most about 25 repaints a second.
  if (sinceRefresh_.elapsed() >= 40) pictureChanged();
}

void PictureView::paintEvent(QPaintEvent* event) {
  const Raster& r = session_.ImageSurface;
  if (r.empty()) return;
  // A view of the raster's own rows; nothing is copied until Qt converts the painted part.
  const QImage image(r.data(), r.width(), r.height(), r.stride(), QImage::Format_BGR888);
  QPainter painter(this);
  // The dirty rectangle is clipped to the image, so drawImage reads only pixels inside the raster.
  const QRect area = event->rect().intersected(image.rect());
  painter.drawImage(area.topLeft(), image, area);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint p = event->position().toPoint();
    // Only the left button starts the picture handlers. Presses of other buttons are ignored here.
    runGuarded(session_, [&] { ImageMouseDown(session_, p.x(), p.y()); });
  }
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  runGuarded(session_, [&] { ImageMouseMove(session_, p.x(), p.y()); });
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    runGuarded(session_, [&] { ImageMouseUp(session_, p.x(), p.y()); });
    return;
  }
  // Any button's release stops a loop that waits for a click; the right one also brings up
  // the picture's pop-up menu.
  if (session_.state.JobActive) session_.state.StopRequested = 1;
  if (event->button() == Qt::RightButton && popup_ != nullptr)
    popup_->popup(event->globalPosition().toPoint());
}

}  // namespace vorlane::ui
