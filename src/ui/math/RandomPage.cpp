/*
 * Builds the Random page: the motion radio group tagged with its own help topic, a grid of the r,
 * d and t edits with their labels, and the default Display button to their right.
 */
#include "ui/math/RandomPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ContextHelp.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

constexpr int kGroupHelpTopic = 2254;
constexpr int kEditsHelpTopic = 2252;

}  // namespace

RandomPage::RandomPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  RadioGroup* motions = makeRadioGroup(this, "MGBMRG");
  motions->setProperty(kHelpTopicProperty, kGroupHelpTopic);
  layout->addWidget(motions);

  auto* row = new QHBoxLayout;
  auto* inputs = new QGridLayout;
  // Label and object name of each grid row, in display order.
  const std::pair<const char*, const char*> edits[] = {
      {"r", "MGBMrEdit"}, {"d", "MGBMdEdit"}, {"t", "RTimeEdit"}};
  // line counts grid rows; only the first two edits, r and d, get kEditsHelpTopic, while t is
  // given no help topic of its own.
  int line = 0;
  for (const auto& [label, name] : edits) {
    inputs->addWidget(makeLabel(this, label), line, 0);
    QLineEdit* edit = makeEdit(this, name);
    if (line < 2) edit->setProperty(kHelpTopicProperty, kEditsHelpTopic);
    inputs->addWidget(edit, line++, 1);
  }
  row->addLayout(inputs);
  row->addStretch(1);
  QPushButton* display = makeButton(this, "MGBMOKBtn");
  display->setDefault(true);
  row->addWidget(display);
  layout->addLayout(row);
  layout->addStretch(1);
}

}  // namespace vorlane::ui
