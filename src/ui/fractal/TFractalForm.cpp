/*
 * Builds the fixed-size Fractals window around a multi-line tab set. It holds one generator page
 * per kFractalPages entry, then the Blanket, Recorder and two colour picker pages, each captioned
 * from the session registry. After binding, every widget is filtered so that a key press runs the
 * FormKeyDown handler. The Blanket page is kept so callers can reach it through blanket().
 */
#include "ui/fractal/TFractalForm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/Registry.h"
#include "core/Session.h"
#include "fractals/FractalPages.h"
#include "ui/ContextHelp.h"
#include "ui/binding/ControlBinder.h"
#include "ui/fractal/BlanketPage.h"
#include "ui/fractal/Color16PickerPage.h"
#include "ui/fractal/ColorPickerPage.h"
#include "ui/fractal/GeneratorPage.h"
#include "ui/fractal/RecorderPage.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/MultiLineTabs.h"

namespace vorlane::ui {

namespace {
// Minimum client size; the window takes the layout's size hint instead wherever that is larger.
constexpr int kClientWidth = 313;
constexpr int kClientHeight = 384;
}  // namespace

// A page under the caption, hint and help topic of its description.
void TFractalForm::addPage(Session& session, QWidget* page, const char* name) {
  // Looks up the page description under the form name TFractalForm and the page's name.
  const PageDef* def = session.registry.page("TFractalForm", name);
  tabs_->addPage(page, QString::fromStdString(def->caption), QString::fromStdString(def->hint),
                 def->helpTopic);
}

TFractalForm::TFractalForm(Session& session, ControlBinder& binder)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), binder_(binder) {
  setObjectName("FractalForm");
  setWindowTitle("Fractals");
  setHint(this, "Fractal Selections");
  setProperty(kHelpTopicProperty, 1000);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  // The tab width subtracts the 2-pixel margins on each side: 313 - 4 = 309.
  tabs_ = new MultiLineTabs(kClientWidth - 4, this);
  tabs_->setObjectName("FractalPages");
  for (const FractalPage& page : kFractalPages)
    addPage(session, new GeneratorPage(page, tabs_), page.name);
  blanket_ = new BlanketPage(session, tabs_);
  addPage(session, blanket_, "Blanket");
  addPage(session, new RecorderPage(tabs_), "RecordReader");
  addPage(session, new Color16PickerPage(session, tabs_), "Color16Picker");
  addPage(session, new ColorPickerPage(session, tabs_), "ColorPicker");
  layout->addWidget(tabs_);
  // Binding runs after every page and its controls exist.
  binder_.bind(this);
  // Every key pressed anywhere in the window reaches FormKeyDown.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);
  const QSize hint = sizeHint();
  // For example, a size hint of 300 x 400 gives a fixed size of 313 x 400.
  setFixedSize(std::max(kClientWidth, hint.width()), std::max(kClientHeight, hint.height()));
  move(488, 44);
}

bool TFractalForm::eventFilter(QObject* watched, QEvent* event) {
  // The handler runs for every key press the filter sees. The default eventFilter returns false,
  // so the key still reaches its widget.
  if (event->type() == QEvent::KeyPress) binder_.run("FormKeyDown");
  return QWidget::eventFilter(watched, event);
}

}  // namespace vorlane::ui
