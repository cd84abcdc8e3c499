/*
 * Assembles a whole Math Graphics page under one widget named after the page: the body from
 * makeMathPageBody, then the optional row of four vista colour panels, then a footer with the
 * optional mouse button on the left and the help button on the right.
 */
#include "ui/math/MathPageFactory.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/binding/ControlBinder.h"
#include "ui/math/MathPageBodies.h"
#include "ui/widgets/ColourSwatch.h"
#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

namespace {

// Panel n (1 to 4) is named colourPrefix, then n, then colourSuffix, runs "V<n>ColorClick", and
// carries n in kVistaColourProperty so the window can later paint it with vista colour n.
QWidget* colourPanels(QWidget* parent, const MathPage& page) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  for (int n = 1; n <= 4; ++n) {
    auto* panel = new ColourSwatch(
        QString("%1%2%3").arg(page.colourPrefix).arg(n).arg(page.colourSuffix), box);
    panel->setProperty(kHandlerProperty, QString("V%1ColorClick").arg(n));
    panel->setProperty(kVistaColourProperty, n);
    row->addWidget(panel);
  }
  row->addStretch(1);
  return box;
}

QHBoxLayout* footer(QWidget* parent, const MathPage& page) {
  auto* row = new QHBoxLayout;
  if (page.mouseButton != nullptr) row->addWidget(makeButton(parent, page.mouseButton));
  row->addStretch(1);
  row->addWidget(makeButton(parent, page.helpButton));
  return row;
}

}  // namespace

QWidget* makeMathPage(Session& session, const MathPage& page, QWidget* parent) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(page.name);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(makeMathPageBody(session, page.name, widget));
  // Pages whose entry has no colour prefix get no colour panels at all.
  if (page.colourPrefix != nullptr) layout->addWidget(colourPanels(widget, page));
  layout->addLayout(footer(widget, page));
  layout->addStretch(1);
  return widget;
}

}  // namespace vorlane::ui
