#include "ui/fractal/TFractalForm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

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
constexpr int kClientWidth = 313;
constexpr int kClientHeight = 384;
}  // namespace

TFractalForm::TFractalForm(Session& session, ControlBinder& binder)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), binder_(binder) {
  setObjectName("FractalForm");
  setWindowTitle("Fractals");
  setHint(this, "Fractal Selections");
  setProperty(kHelpTopicProperty, 1000);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  tabs_ = new MultiLineTabs(kClientWidth - 4, this);
  tabs_->setObjectName("FractalPages");
  for (const FractalPage& page : kFractalPages) {
    auto* generator = new GeneratorPage(page, tabs_);
    tabs_->addPage(generator, page.caption, page.helpTopic == 1300 ? "Dragon Outlines" : "",
                   page.helpTopic);
  }
  blanket_ = new BlanketPage(session, tabs_);
  tabs_->addPage(blanket_, "&Blanket", "Rainy days and Sundays", 1600);
  tabs_->addPage(new RecorderPage(tabs_), "&Recorder", "", 1700);
  tabs_->addPage(new Color16PickerPage(session, tabs_), "16 &Picks", "", 1800);
  tabs_->addPage(new ColorPickerPage(session, tabs_), "256 &Color Picker", "Range, Ranges, Rangest",
                 1900);
  layout->addWidget(tabs_);
  binder_.bind(this);
  // Every key pressed anywhere in the window reaches FormKeyDown.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);
  const QSize hint = sizeHint();
  setFixedSize(std::max(kClientWidth, hint.width()), std::max(kClientHeight, hint.height()));
  move(488, 44);
}

bool TFractalForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) binder_.run("FormKeyDown");
  return QWidget::eventFilter(watched, event);
}

}  // namespace vorlane::ui
