/*
 * Builds the main window and routes status output to it. The constructor runs MainFormCreate, then
 * builds the menu bar from the registry's "MainMenu1" description, with icons from menuIcon. It
 * then stacks a fixed-height tool bar area over a scroll area that holds the PictureView, attaches
 * the "PopupMenu1" popup to the picture, and hands the finished window to the binder. The setters
 * write the HiddenFX, mouse and hint panels and the progress bar. Activation runs
 * "MainFormActivate" through the binder, and closing sets session_.quitting and quits the
 * application.
 */
#include "ui/main/TMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "colours/ColourMenuItems.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "mainwindow/SettingsSwatches.h"
#include "mainwindow/Startup.h"
#include "ui/ContextHelp.h"
#include "ui/binding/ControlBinder.h"
#include "ui/main/MenuBuilder.h"
#include "ui/main/ToolGlyphs.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/PictureView.h"
#include "ui/widgets/RasterImage.h"

namespace vorlane::ui {

namespace {

// The lowest tool bar widgets, the mouse and hint panels, start at y=48 and are 25 high, so 73 is
// exactly where they end.
constexpr int kToolBarHeight = 73;

// Every status panel gets help topic 600. Its position is absolute inside parent, not managed by a
// layout.
QLabel* panel(QWidget* parent, const char* name, const QString& text, QRect geometry,
              const QString& hint) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setProperty(kHelpTopicProperty, 600);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setHint(label, hint);
  return label;
}

}  // namespace

TMainForm::TMainForm(Session& session, ControlBinder& binder) : session_(session), binder_(binder) {
  setObjectName("MainForm");
  setWindowTitle("Vorlane Math Graphics");
  place();
  // Runs before any menu or child widget is built.
  MainFormCreate(session_, true);

  const Registry& registry = session_.registry;
  // Both this menu and "PopupMenu1" are dereferenced unchecked, so the registry must describe them
  // under "TMainForm".
  buildMenuBar(menuBar(), *registry.menu("TMainForm", "MainMenu1"),
               [this](const MenuItemDef& item) { return menuIcon(item); });
  // findChild searches all descendants by object name. If buildMenuBar produced no
  // "BackgroundColor1" submenu, the Mine and Bomb icons are simply never refreshed.
  if (auto* background = findChild<QMenu*>("BackgroundColor1"))
    connect(background, &QMenu::aboutToShow, this, &TMainForm::refreshUserColourIcons);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(makeToolBarArea());
  scrollBox_ = new QScrollArea(central);
  scrollBox_->setObjectName("ScrollBox1");
  scrollBox_->setProperty(kHelpTopicProperty, 400);
  // The picture keeps its own size; the scroll area scrolls whenever the picture is larger than
  // the viewport instead of shrinking it.
  scrollBox_->setWidgetResizable(false);
  scrollBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_ = new PictureView(session_, scrollBox_);
  scrollBox_->setWidget(picture_);
  // Stretch 1 gives the scroll box all height left over by the fixed 73-pixel tool bar area.
  layout->addWidget(scrollBox_, 1);
  setCentralWidget(central);

  popup_ = buildPopupMenu(this, *registry.menu("TMainForm", "PopupMenu1"));
  picture_->setPopupMenu(popup_);
  // Runs after every child above has been created, so the menus, tool buttons, panels and picture
  // all exist when the window is bound.
  binder.bind(this);
}

void TMainForm::place() {
  // A fixed 488 by 479 at the origin. showEvent calls this again on each show, so any earlier move
  // or resize is undone.
  setGeometry(0, 0, 488, 479);
}

// Background colour items show a swatch of their colour; Mine and Bomb show the swatch the
// engine paints from MineColor and BombColor.
QIcon TMainForm::menuIcon(const MenuItemDef& item) const {
  // Matches on item.name alone. Non-fixed entries take the session's current swatch, fixed entries
  // get a 16x16 square of their stored colour, and any other item gets a null icon, meaning none.
  for (const BackgroundItem& bg : kBackgroundItems) {
    if (item.name != bg.itemName) continue;
    if (!bg.fixed)
      return swatchIcon(item.name == "BgMine" ? menuSwatches(session_).mine
                                              : menuSwatches(session_).bomb);
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(redOf(bg.colour), greenOf(bg.colour), blueOf(bg.colour)));
    return QIcon(pixmap);
  }
  return {};
}

// Runs just before the background submenu opens, so the column buttons show the current swatches.
// A MenuItemDef with only its name set is enough, because menuIcon looks at nothing else.
void TMainForm::refreshUserColourIcons() {
  for (const char* name : {"BgMine", "BgBomb"}) {
    if (auto* button = findChild<QToolButton*>(name)) {
      MenuItemDef item;
      item.name = name;
      button->setIcon(menuIcon(item));
    }
  }
}

// Row at y=2 holds the tool buttons. At y=30 is the HiddenFX label, with the hidden progress bar
// over it. At y=48 the mouse panel (240 wide) and hint panel (242 wide) sit side by side.
QWidget* TMainForm::makeToolBarArea() {
  auto* area = new QWidget(this);
  area->setObjectName("ToolBar1");
  area->setProperty(kHelpTopicProperty, 300);
  area->setFixedHeight(kToolBarHeight);
  addToolButtons(area);
  hiddenFX_ = panel(area, "HiddenFX", "HiddenFX", {0, 30, 481, 17}, {});
  progress_ = new QProgressBar(area);
  progress_->setObjectName("ProgressBar1");
  // Inset 2 pixels inside HiddenFX's rectangle (0,30 to 481,47). It is created after the label, so
  // it stacks above it when shown.
  progress_->setGeometry(2, 33, 477, 12);
  progress_->setRange(0, 100);
  progress_->setTextVisible(false);
  setHint(progress_, "Computation Progress Displayed here");
  progress_->hide();
  mousePanel_ = panel(area, "MousePanel", "    Mouse House Paneling", {0, 48, 240, 25},
                      "Mouse X,Y Coordinates");
  hintPanel_ =
      panel(area, "HintPanel", "Hints for Sail", {240, 48, 242, 25}, "This is Displayed here");
  return area;
}

// Buttons run left to right, 22 pixels each, and a separator adds a 4-pixel gap. For example,
// button, separator, button puts them at x=1 and x=27.
void TMainForm::addToolButtons(QWidget* area) {
  int x = 1;
  for (const MenuItemDef& item : session_.registry.menu("TMainForm", "ToolBar1")->items) {
    if (item.separator) {
      x += 4;
      continue;
    }
    auto* button = new QToolButton(area);
    const QString name = QString::fromStdString(item.name);
    button->setObjectName(name);
    button->setIcon(toolGlyph(name));
    button->setText(QString::fromStdString(item.caption));
    button->setAutoRaise(true);
    button->setGeometry(x, 2, 22, 24);
    button->setIconSize({18, 18});
    // The handler name rides on the button as a property rather than a direct connection.
    button->setProperty(kHandlerProperty, QString::fromStdString(item.handler));
    setHint(button, QString::fromStdString(item.hint));
    x += 22;
  }
}

void TMainForm::setHiddenFX(const QString& text) {
  hiddenFX_->setText(text);
}
void TMainForm::setMousePanel(const QString& text) {
  mousePanel_->setText(text);
}
void TMainForm::setHintPanel(const QString& text) {
  hintPanel_->setText(text);
}

void TMainForm::setProgress(bool visible, int position) {
  // The value is set before the visibility, so a bar being shown never appears with its previous
  // position.
  progress_->setValue(position);
  progress_->setVisible(visible);
}

void TMainForm::showEvent(QShowEvent* event) {
  place();
  QMainWindow::showEvent(event);
}

// The paste commands follow the clipboard each time the window becomes active.
void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // ActivationChange arrives both on gaining and on losing activation; isActiveWindow keeps only
  // the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    binder_.run("MainFormActivate");
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Loops running inside handlers unwind at their next event processing.
  session_.quitting = true;
  event->accept();
  // Accepting the close alone would only hide the window; quit ends the application's event loop.
  QApplication::quit();
}

}  // namespace vorlane::ui
