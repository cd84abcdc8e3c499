/*
 * Builds the About dialog. readAboutValues is read once in the constructor, and the values fill
 * named labels that valueOf later looks up by objectName. Two flat icon buttons and a help button
 * are named so that binder.bind, called last when every child exists, can connect them. showEvent
 * centres the box on the primary screen each time it appears.
 */
#include "ui/dialogs/TAboutBox.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "mainwindow/AboutBox.h"
#include "ui/ContextHelp.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

namespace {

QPushButton* iconButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
  QPushButton* button = makeButton(parent, name);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setIconSize({32, 32});
  button->setFlat(true);
  // Not auto-default, so Enter presses OK rather than an icon button.
  button->setAutoDefault(false);
  return button;
}

QLabel* nameLabel(QWidget* parent) {
  auto* name = new QLabel("Vorlane", parent);
  QFont big = name->font();
  big.setPointSize(20);
  big.setBold(true);
  name->setFont(big);
  return name;
}

}  // namespace

TAboutBox::TAboutBox(ControlBinder& binder) {
  setObjectName("AboutBox");
  setWindowTitle("About Vorlane");
  setProperty(kHelpTopicProperty, 222);
  const AboutValues values = readAboutValues();

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(iconButton(this, "AboutReadme", QStyle::SP_DesktopIcon));
  // Stretch 1 makes the name take the spare width and keeps the icons at the two edges.
  top->addWidget(nameLabel(this), 1);
  top->addWidget(iconButton(this, "AboutText", QStyle::SP_MessageBoxInformation));
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  // Label, the value's object name, the value.
  const QString rows[][3] = {
      {"Version:", "Version", "3.0"},
      {"", "BuildLine", QString::fromStdString(values.buildLine)},
      {"Linux Memory :", "Memory", QString::fromStdString(values.memory)},
      {"Memory in Use:", "MemoryLoad", QString::fromStdString(values.memoryLoad)},
      {"Linux Version:", "SystemVersion", QString::fromStdString(values.osVersion)},
  };
  int row = 0;
  // Only the value labels get object names; the caption labels in column 0 stay unnamed, and the
  // build line's caption is empty.
  for (const auto& [label, name, value] : rows) {
    grid->addWidget(new QLabel(label, this), row, 0);
    auto* shown = new QLabel(value, this);
    shown->setObjectName(name);
    grid->addWidget(shown, row++, 1);
  }
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(makeButton(this, "AboutHelp"));
  auto* ok = new QPushButton("OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  // Must come after all children exist, because bind only sees widgets present at the time of the
  // call.
  binder.bind(this);
}

QString TAboutBox::valueOf(const QString& name) const {
  // findChild searches at any depth by objectName; an unknown name gives an empty string.
  const auto* shown = findChild<QLabel*>(name);
  return shown != nullptr ? shown->text() : QString();
}

void TAboutBox::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}

}  // namespace vorlane::ui
