/*
 * Adds one button per handler name to a grid column, each named by its handler minus "Click". Each
 * click queues a repaint of the colour widget and re-activates the page's window.
 */
#include "ui/fractal/PickerButtons.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTimer>

#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

void addPickerButtons(QWidget* page, QGridLayout* grid, const char* const* handlers, int count,
                      QWidget* colours) {
  // Button i goes in row i, column 0, so eight handlers fill rows 0 to 7.
  for (int i = 0; i < count; ++i) {
    const QString handler = handlers[i];
    QPushButton* button = makeButton(page, handler.chopped(5), handler);
    // Queued, so the grid shows the colours the handler left.
    QObject::connect(button, &QPushButton::clicked, page, [page, colours] {
      // With colours as the timer's context object, the queued call is dropped if that widget is
      // destroyed first.
      QTimer::singleShot(0, colours, [page, colours] {
        colours->update();
        page->window()->activateWindow();
      });
    });
    grid->addWidget(button, i, 0);
  }
}

}  // namespace vorlane::ui
