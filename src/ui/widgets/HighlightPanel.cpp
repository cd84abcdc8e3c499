/*
 * Fills a frame's background with a colour from the application palette: the highlight colour
 * while on, and the button face while off.
 */
#include "ui/widgets/HighlightPanel.h"

#include <QApplication>

namespace vorlane::ui {

HighlightPanel::HighlightPanel(QWidget* parent) : QFrame(parent) {
  // Without auto-fill, the Window colour that setHighlighted sets would never be painted.
  setAutoFillBackground(true);
  setHighlighted(false);
}

void HighlightPanel::setHighlighted(bool on) {
  const QPalette app = QApplication::palette(this);
  QPalette shown = palette();
  shown.setColor(QPalette::Window, app.color(on ? QPalette::Highlight : QPalette::Button));
  setPalette(shown);
}

}  // namespace vorlane::ui
