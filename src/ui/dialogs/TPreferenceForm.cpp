/*
 * Builds the preferences dialog from named controls and then hands the finished tree to the
 * binder. Some controls also carry a handler name. The form keeps no values of its own: showState
 * reads the user colours and the annotation font from the session. It runs once at construction
 * and again on each control-change notification from the session. The subscription taken in the
 * constructor is released in the destructor.
 */
#include "ui/dialogs/TPreferenceForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Session.h"
#include "mainwindow/Preferences.h"
#include "ui/ContextHelp.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ColourSwatch.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

// Makes a check box whose object name identifies it to the binder, showing the given caption and
// carrying the given hint.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  setHint(box, hint);
  return box;
}

}  // namespace

TPreferenceForm::TPreferenceForm(Session& session, ControlBinder& binder) : session_(session) {
  setObjectName("PreferenceForm");
  setWindowTitle("Preferences");
  setProperty(kHelpTopicProperty, 500);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeLabel(this, "Current Image Size, Colors: as on Menu"));
  layout->addLayout(makeFileRows());

  // The two colour swatches get their click handler names through a property rather than a direct
  // signal connection.
  auto* swatches = new QHBoxLayout;
  mine_ = new ColourSwatch("PrefMine", this);
  mine_->setProperty(kHandlerProperty, "PrefMineClick");
  bomb_ = new ColourSwatch("PrefBomb", this);
  bomb_->setProperty(kHandlerProperty, "PrefBombClick");
  swatches->addWidget(makeLabel(this, "Mine"));
  swatches->addWidget(mine_);
  swatches->addWidget(makeLabel(this, "Bomb"));
  swatches->addWidget(bomb_);
  swatches->addStretch(1);
  layout->addLayout(swatches);

  layout->addWidget(makeRadioGroup(this, pref::DoneNotificationRG, 3));
  layout->addWidget(checkBox(this, pref::FractalExpanderCheck, "Fractal Expander Mouse Box",
                             "Normal or Expander Box"));
  auto* program = new QGroupBox("Loaded Program", this);
  auto* programRow = new QHBoxLayout(program);
  programRow->addWidget(makeButton(program, "PrefLoadProgram"));
  programRow->addWidget(makeEdit(program, pref::LoadedProgramEdit), 1);
  layout->addWidget(program);
  layout->addWidget(checkBox(this, pref::AutoSaveCheck, "AutoSave (use) Preferences", ""));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton(this, "PrefHelp"));
  buttons->addStretch(1);
  buttons->addWidget(makeButton(this, "PrefCancel"));
  buttons->addWidget(makeButton(this, "PrefSave"));
  layout->addLayout(buttons);

  // Binding runs once every named control of the dialog has been created.
  binder.bind(this);
  // Any control change repaints the swatches and the font edit, whatever its name. The callback
  // captures this, so the destructor must remove it.
  subscription_ = session_.controls.subscribe([this](const std::string&) { showState(); });
  // This first call shows the current state before any change arrives.
  showState();
  move(300, 180);
}

TPreferenceForm::~TPreferenceForm() {
  session_.controls.unsubscribe(subscription_);
}

// Lays out a four-row grid: the font row, then one row per palette file, each with a label, an
// edit and a button.
QLayout* TPreferenceForm::makeFileRows() {
  auto* grid = new QGridLayout;
  grid->addWidget(makeLabel(this, "Font"), 0, 0);
  grid->addWidget(makeEdit(this, pref::FontEdit), 0, 1);
  grid->addWidget(makeButton(this, "PrefFont"), 0, 2);
  const char* rows[3][3] = {{"Load 16 Colors", pref::Load16Edit, "PrefLoad16Click"},
                            {"Load 256 Colors", pref::Load256Edit, "PrefLoad256Click"},
                            {"Load 256 Too", pref::Load256TooEdit, "PrefLoad256TooClick"}};
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(makeLabel(this, rows[i][0]), i + 1, 0);
    grid->addWidget(makeEdit(this, rows[i][1]), i + 1, 1);
    // The button name is the handler name without its five-character "Click" ending, so
    // "PrefLoad16Click" gives "PrefLoad16".
    grid->addWidget(makeButton(this, QString(rows[i][2]).chopped(5)), i + 1, 2);
  }
  return grid;
}

// The swatches show the user colours, the font edit shows the font's name in that font.
void TPreferenceForm::showState() {
  mine_->setColour(session_.state.MineColor);
  bomb_->setColour(session_.state.BombColor);
  const Font& f = session_.state.AnnotationFont;
  QFont font(QString::fromStdString(f.name), f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeOut);
  // The font edit is found by its name; if no such child exists, findChild gives null and the font
  // is not applied.
  if (auto* edit = findChild<QLineEdit*>(pref::FontEdit)) edit->setFont(font);
}

}  // namespace vorlane::ui
