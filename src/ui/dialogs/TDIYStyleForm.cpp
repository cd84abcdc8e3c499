/*
 * Builds the floating drawing style palette from engine button tables. The buttons get handler
 * properties and control names that binder.bind connects. The form adds its own click and up-down
 * connections after that. showState then mirrors the engine into the widgets: the down button of
 * each bar, which bars are visible, and the bitmap indicator colours. It runs once at the end of
 * construction and again after every button click and every change to a control it shows.
 */
#include "ui/dialogs/TDIYStyleForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Session.h"
#include "drawing/StylePalette.h"
#include "ui/binding/ControlBinder.h"
#include "ui/dialogs/StyleGlyphs.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

namespace {

// Positions in bars_; they must match the order bars_ is filled in the constructor.
constexpr int kToolBar = 0, kPenBar = 1, kBrushBar = 2, kCopyModeBar = 3;

QString text(const char* s) {
  return QString::fromUtf8(s);
}

// "CopyModeSrcInvertClick" -> "SrcInvert": the classic short name of a copy mode.
QString copyModeLabel(const char* handler) {
  QString name = text(handler);
  // For "CopyModeSrcInvertClick", 22 characters: mid(8, 22 − 13 = 9) drops the 8-character
  // "CopyMode" prefix and the 5-character "Click" suffix, giving "SrcInvert".
  return name.mid(8, name.size() - 8 - 5);
}

QSpinBox* upDown(QWidget* parent, const char* control) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(control);
  // The control name as objectName lets the binder write each value into the control.
  spin->setRange(0, style::kUpDownMax);
  setHint(spin, QString::fromStdString(controlDef(control).hint));
  return spin;
}

QHBoxLayout* row(QWidget* w) {
  auto* layout = new QHBoxLayout(w);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(1);
  return layout;
}

}  // namespace

TDIYStyleForm::TDIYStyleForm(Session& session, ControlBinder& binder)
    : QWidget(nullptr, Qt::Tool), session_(session), binder_(binder) {
  setObjectName("DIYStyleForm");
  setWindowTitle("Pen and Brush Styler");
  setHint(this, "Help Your Self");
  // Order fixes the bar indices above.
  bars_ = {{style::ToolGroup, {}},
           {style::PenGroup, {}},
           {style::BrushGroup, {}},
           {style::CopyModeGroup, {}}};
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  layout->addWidget(makeTopRow());
  layout->addWidget(penBar_ = makePenBar());
  layout->addWidget(brushBar_ = makeBrushBar());
  layout->addWidget(copyModeBar_ = makeCopyModeBar());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  binder.bind(this);
  // After the binder's own connections, so that a handler has run when the buttons follow.
  for (Bar& bar : bars_)
    for (QToolButton* b : bar.buttons)
      connect(b, &QToolButton::clicked, this, [this] { showState(); });
  connectUpDown(style::PenWidth, "PenWidthChange");
  connectUpDown(style::PaintBrushSize, "PaintBrushSizeChange");
  // Only changes to the groups, toggles and indicator redraw; other controls are ignored.
  subscription_ = session_.controls.subscribe([this](const std::string& name) {
    for (const char* shown :
         {style::ToolGroup, style::PenGroup, style::BrushGroup, style::CopyModeGroup, style::PenBar,
          style::BrushBar, style::BitmapIndicator})
      if (name == shown) return showState();
  });
  // Needs every bar and the indicator already built, which the layout steps above ensure.
  showState();
  // A fixed screen position.
  move(560, 460);
}

TDIYStyleForm::~TDIYStyleForm() {
  session_.controls.unsubscribe(subscription_);
}

QWidget* TDIYStyleForm::makeTopRow() {
  auto* w = new QWidget(this);
  QHBoxLayout* layout = row(w);
  layout->addWidget(toggle(w, style::PenBar, penBarGlyph()));
  // The tool buttons go between the pen and brush toggles, because addButtons appends to w's row
  // layout.
  addButtons(w, bars_[kToolBar], toolButtons(), toolGlyph);
  layout->addWidget(toggle(w, style::BrushBar, brushBarGlyph()));
  layout->addWidget(upDown(w, style::PaintBrushSize));
  layout->addWidget(makeButton(w, "StyleHelp", "StyleHelpClick"));
  layout->addWidget(makeButton(w, "StyleExit", "StyleExitClick"));
  return w;
}

QWidget* TDIYStyleForm::makePenBar() {
  auto* w = new QWidget(this);
  QHBoxLayout* layout = row(w);
  addButtons(w, bars_[kPenBar], penStyleButtons(), penStyleGlyph);
  layout->addWidget(upDown(w, style::PenWidth));
  layout->addWidget(makeButton(w, "PenColor", "PenColorClick"));
  return w;
}

QWidget* TDIYStyleForm::makeBrushBar() {
  auto* w = new QWidget(this);
  // The name is the selector for the stylesheet in showState, so the red background applies to the
  // bar and not to its buttons.
  w->setObjectName("BrushBar");
  w->setAutoFillBackground(true);
  QHBoxLayout* layout = row(w);
  addButtons(w, bars_[kBrushBar], brushStyleButtons(), brushStyleGlyph);
  layout->addWidget(makeButton(w, "BrushColor", "BrushColorClick"));
  indicator_ = new QToolButton(w);
  indicator_->setObjectName(style::BitmapIndicator);
  indicator_->setFixedSize(20, 20);
  // A plain handler property; the binder connects the click to BrushIndicatorClick.
  indicator_->setProperty(kHandlerProperty, "BrushIndicatorClick");
  setHint(indicator_, QString::fromStdString(controlDef(style::BitmapIndicator).hint));
  layout->addWidget(indicator_);
  return w;
}

QWidget* TDIYStyleForm::makeCopyModeBar() {
  auto* w = new QWidget(this);
  auto* layout = new QGridLayout(w);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(1);
  // No glyph function, so the copy-mode buttons show text, 5 to a grid row: button 7 lands in row
  // 1, column 2.
  addButtons(w, bars_[kCopyModeBar], copyModeButtons(), nullptr, 5);
  return w;
}

void TDIYStyleForm::addButtons(QWidget* parent, Bar& bar, std::span<const StyleButton> table,
                               QIcon (*glyph)(int), int columns) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    auto* b = new QToolButton(parent);
    // The handler minus its 5-character "Click", e.g. "CopyModeSrcInvert"; the full name stays in
    // the handler property.
    b->setObjectName(text(table[i].handler).chopped(5));
    b->setCheckable(true);
    b->setAutoRaise(true);
    if (glyph != nullptr) {
      b->setIcon(glyph(static_cast<int>(i)));
      b->setIconSize({18, 18});
    } else {
      b->setText(copyModeLabel(table[i].handler));
    }
    b->setProperty(kHandlerProperty, text(table[i].handler));
    setHint(b, text(table[i].hint));
    // Grid placement only when the parent's layout is a grid and columns is positive; otherwise
    // the button is appended to the row.
    if (auto* grid = qobject_cast<QGridLayout*>(parent->layout()); grid && columns > 0)
      grid->addWidget(b, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    else
      parent->layout()->addWidget(b);
    // Buttons keep table order, so position i matches engine group index i in showState.
    bar.buttons.push_back(b);
  }
}

QToolButton* TDIYStyleForm::toggle(QWidget* parent, const char* control, const QIcon& icon) {
  auto* b = new QToolButton(parent);
  b->setObjectName(control);
  b->setCheckable(true);
  b->setAutoRaise(true);
  b->setIcon(icon);
  b->setIconSize({18, 18});
  setHint(b, QString::fromStdString(controlDef(control).hint));
  return b;
}

// An up-down's value goes to its control (the binder) and then to its handler.
void TDIYStyleForm::connectUpDown(const char* control, const char* handler) {
  auto* spin = findChild<QSpinBox*>(control);
  // Connected after bind, so the binder's write of the value into the control runs first and the
  // handler sees the new value.
  connect(spin, &QSpinBox::valueChanged, this, [this, handler] {
    // If the handler changes this up-down, the nested valueChanged does not run it again.
    if (running_) return;
    running_ = true;
    binder_.run(handler);
    running_ = false;
  });
}

// The down button of each bar, the bars shown and the bitmap indicator follow the engine.
void TDIYStyleForm::showState() {
  const Controls& c = session_.controls;
  for (const Bar& bar : bars_) {
    const int down = c.index(bar.group);
    for (std::size_t i = 0; i < bar.buttons.size(); ++i)
      bar.buttons[i]->setChecked(static_cast<int>(i) == down);
  }
  penBar_->setVisible(c.checked(style::PenBar));
  brushBar_->setVisible(c.checked(style::BrushBar));
  // The copy-mode bar follows the brush toggle, not a toggle of its own.
  copyModeBar_->setVisible(c.checked(style::BrushBar));
  const bool bitmap = c.checked(style::BitmapIndicator);
  indicator_->setStyleSheet(bitmap ? "background: lime;" : "background: red;");
  // An empty sheet removes the red background again.
  brushBar_->setStyleSheet(bitmap ? "#BrushBar { background: red; }" : "");
}

}  // namespace vorlane::ui
