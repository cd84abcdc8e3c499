/*
 * A flat, fixed 40 by 20 button named after its control; setColour paints it by replacing its
 * style sheet with the colour as background and a gray border.
 */
#include "ui/widgets/ColourSwatch.h"

namespace vorlane::ui {

ColourSwatch::ColourSwatch(const QString& name, QWidget* parent) : QPushButton(parent) {
  setObjectName(name);
  setFixedSize(40, 20);
  setFlat(true);
  setAutoFillBackground(true);
}

void ColourSwatch::setColour(Colour colour) {
  setStyleSheet(
      QString("QPushButton { background-color: rgb(%1, %2, %3); border: 1px solid gray; }")
          .arg(redOf(colour))
          .arg(greenOf(colour))
          .arg(blueOf(colour)));
}

}  // namespace vorlane::ui
