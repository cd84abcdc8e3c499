#include "ui/fractal/PickerButtons.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTimer>

#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

void addPickerButtons(QWidget* page, QGridLayout* grid, const PickerButton* buttons, int count,
                      QWidget* colours) {
  for (int i = 0; i < count; ++i) {
    const PickerButton& b = buttons[i];
    QPushButton* button =
        makeButton(page, QString(b.handler).chopped(5), b.caption, b.handler, b.hint);
    // Queued, so the grid shows the colours the handler left.
    QObject::connect(button, &QPushButton::clicked, page, [page, colours] {
      QTimer::singleShot(0, colours, [page, colours] {
        colours->update();
        page->window()->activateWindow();
      });
    });
    grid->addWidget(button, i, 0);
  }
}

}  // namespace vorlane::ui
