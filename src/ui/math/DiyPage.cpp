/*
 * Builds the DI&Y page in three columns: palette and tool buttons; edits, set-up indicator and
 * bitmap preview; and vista list and list buttons. The constructor subscribes to control changes,
 * redrawing the indicator when kSetIndicator changes and the preview when kPreviewShown changes.
 * The destructor removes that subscription by its saved id. Both are drawn once at construction to
 * show the starting state.
 */
#include "ui/math/DiyPage.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Session.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/RasterImage.h"
#include "vista/VistaState.h"

namespace vorlane::ui {

namespace {

QString captionOf(const char* control) {
  return QString::fromStdString(controlDef(control).caption);
}

// Rows 0 to 5 each hold a caption and an edit spanning columns 1 and 2. Row 6 holds the Lx caption
// with Lx and Ly side by side. Rows 7 and 8 hold the bitmap and file edits across all three
// columns, without captions.
QGridLayout* editRows(QWidget* page) {
  auto* grid = new QGridLayout;
  int row = 0;
  for (const char* edit :
       {diy::kXEdit, diy::kYEdit, diy::kWxEdit, diy::kHyEdit, diy::kZEdit, diy::kEEdit}) {
    grid->addWidget(makeLabel(page, captionOf(edit)), row, 0);
    grid->addWidget(makeEdit(page, edit), row++, 1, 1, 2);
  }
  grid->addWidget(makeLabel(page, captionOf(diy::kLxEdit)), row, 0);
  grid->addWidget(makeEdit(page, diy::kLxEdit), row, 1);
  grid->addWidget(makeEdit(page, diy::kLyEdit), row++, 2);
  grid->addWidget(makeEdit(page, diy::kBitmapEdit), row++, 0, 1, 3);
  grid->addWidget(makeEdit(page, diy::kFileEdit), row++, 0, 1, 3);
  return grid;
}

// Button i goes to row i/columns, column i%columns. The eight tools in 4 columns fill two rows;
// the seven list buttons leave the last cell of the second row empty.
QGridLayout* buttonGrid(QWidget* page, std::initializer_list<const char*> names, int columns) {
  auto* grid = new QGridLayout;
  int i = 0;
  for (const char* name : names) {
    grid->addWidget(makeButton(page, name), i / columns, i % columns);
    ++i;
  }
  return grid;
}

QPlainTextEdit* listEdit(QWidget* page, const char* name) {
  auto* memo = new QPlainTextEdit(page);
  memo->setObjectName(name);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHint(memo, QString::fromStdString(controlDef(name).hint));
  return memo;
}

}  // namespace

DiyPage::DiyPage(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  auto* columns = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  left->addWidget(makeRadioGroup(this, diy::kPalette, 2));
  auto* tools = buttonGrid(this,
                           {"DIYLand", "DIYBitmapLoader", "DIYMagicLoader", "DIYFont",
                            "DIYPaintBrush", "DIYLight", "DIYRotate", "PolygonBtn"},
                           4);
  left->addLayout(tools);
  // The three columns share width in the ratio 2:1:2.
  columns->addLayout(left, 2);

  auto* middle = new QVBoxLayout;
  middle->addLayout(editRows(this));
  indicator_ = new QFrame(this);
  indicator_->setAutoFillBackground(true);
  indicator_->setFixedHeight(16);
  indicator_->setFrameShape(QFrame::Box);
  middle->addWidget(indicator_);
  middle->addWidget(makeButton(this, "DIYSetup"));
  preview_ = new QLabel(this);
  preview_->setObjectName("G_Math_Image_View");
  preview_->setFixedSize(96, 72);
  preview_->setFrameShape(QFrame::Box);
  preview_->setScaledContents(true);
  setHint(preview_, "Displays current loaded Bitmap");
  middle->addWidget(preview_);
  middle->addStretch(1);
  columns->addLayout(middle, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(listEdit(this, diy::kList), 1);
  // Created as a named child of the page but never shown.
  auto* hidden = listEdit(this, diy::kAddLoadList);
  hidden->setVisible(false);
  right->addLayout(buttonGrid(
      this, {"DIYAdd", "DIYRun", "DIYGear", "DIYLoad", "DIYAddLoad", "DIYSave", "DIYClipit"}, 4));
  columns->addLayout(right, 2);

  // The callback receives the name of the control that changed and redraws only the part tied to
  // it.
  subscription_ = session_.controls.subscribe([this](const std::string& name) {
    if (name == diy::kSetIndicator) showSetUp();
    if (name == diy::kPreviewShown) showPreview();
  });
  showSetUp();
  showPreview();
}

DiyPage::~DiyPage() {
  session_.controls.unsubscribe(subscription_);
}

void DiyPage::showSetUp() {
  QPalette shown = indicator_->palette();
  const bool on = session_.controls.checked(diy::kSetIndicator);
  // Green when the set-up control is checked, red otherwise. The Window colour shows because the
  // frame fills its background.
  shown.setColor(QPalette::Window, on ? QColor(0, 255, 0) : QColor(255, 0, 0));
  indicator_->setPalette(shown);
}

void DiyPage::showPreview() {
  const auto& bitmap = vistaState(session_).previewBitmap;
  // With a bitmap, the preview is scaled into the fixed 96x72 label; with none, the label is
  // cleared.
  if (bitmap)
    preview_->setPixmap(QPixmap::fromImage(rasterImage(*bitmap)));
  else
    preview_->clear();
}

}  // namespace vorlane::ui
