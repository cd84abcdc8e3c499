#include "ui/dialogs/TAboutBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/ContextHelp.h"

namespace vorlane::ui {

TAboutBox::TAboutBox() {
  setObjectName("AboutBox");
  setWindowTitle("About Vorlane");
  setProperty(kHelpTopicProperty, 222);
  auto* layout = new QVBoxLayout(this);
  auto* name = new QLabel("Vorlane", this);
  QFont big = name->font();
  big.setPointSize(18);
  big.setBold(true);
  name->setFont(big);
  layout->addWidget(name);
  layout->addWidget(new QLabel("Version: 3.0", this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace vorlane::ui
