/*
 * Shared layout helpers for the math pages. editGrid places named edits in a grid, each under a
 * caption. levelUpDown builds a read-only level edit beside up and down arrow buttons, whose names
 * and handler names are derived from the given names.
 */
#include "ui/math/EditGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Controls.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

// Edit i sits under its caption at column i%columns, caption row (i/columns)*2, edit one row
// lower. For example, with 3 columns edit 4 has its caption in row 2 and the edit in row 3, column
// 1.
QWidget* editGrid(QWidget* parent, const QStringList& edits, int columns,
                  const QStringList& labels) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(0);
  for (int i = 0; i < edits.size(); ++i) {
    // labels[i] overrides the caption only where it exists, so a short labels list covers just the
    // first edits and the rest fall back to their control captions.
    const QString label =
        i < labels.size()
            ? labels[i]
            : QString::fromStdString(controlDef(edits[i].toStdString().c_str()).caption);
    grid->addWidget(makeLabel(box, label), (i / columns) * 2, i % columns);
    grid->addWidget(makeEdit(box, edits[i]), (i / columns) * 2 + 1, i % columns);
  }
  return box;
}

QWidget* levelUpDown(QWidget* parent, const QString& upDown, const QString& handler,
                     const QString& levelEdit) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  QLineEdit* level = makeEdit(box, levelEdit);
  // Read-only, so the level can't be typed into.
  level->setReadOnly(true);
  level->setMaximumWidth(32);
  row->addWidget(level);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  const QString hint = QString::fromStdString(controlDef(upDown.toStdString().c_str()).hint);
  // Each arrow appends its direction to both names. For example, upDown "X" and handler "XClick"
  // give buttons "XUp" and "XDown" with handlers "XClickUp" and "XClickDown".
  for (const auto& [direction, arrow] :
       {std::pair{QString("Up"), Qt::UpArrow}, std::pair{QString("Down"), Qt::DownArrow}}) {
    auto* button = new QToolButton(box);
    button->setObjectName(upDown + direction);
    button->setArrowType(arrow);
    button->setFixedSize(18, 12);
    button->setProperty(kHandlerProperty, handler + direction);
    // Both arrows share the up-down control's hint.
    setHint(button, hint);
    arrows->addWidget(button);
  }
  row->addLayout(arrows);
  row->addStretch(1);
  return box;
}

}  // namespace vorlane::ui
