/*
 * Builds the Recorder page: a caption, a text area for imported record data and a 2 by 3 grid of
 * named command buttons. The page holds no state, and its buttons reach their handlers through
 * their names.
 */
#include "ui/fractal/RecorderPage.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

RecorderPage::RecorderPage(QWidget* parent) : QWidget(parent) {
  setObjectName("RecordReader");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(2);
  layout->addWidget(makeLabel(this, "Record (.RCD) and Temporary (.TMP) files imported to text"));
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName("Memo1");
  // No wrapping and an always-shown scroll bar keep dumped lines at their full length.
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The Tab key types into the text instead of moving focus.
  memo->setTabChangesFocus(false);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  setHint(memo, "Fractal Data dumped here");
  layout->addWidget(memo, 1);
  auto* buttons = new QGridLayout;
  buttons->setSpacing(2);
  // Row 0 holds open, save and print; row 1 holds copy, clear and delete.
  buttons->addWidget(makeButton(this, "RecordOpener"), 0, 0);
  buttons->addWidget(makeButton(this, "RecordSaver"), 0, 1);
  buttons->addWidget(makeButton(this, "RecordPrint"), 0, 2);
  buttons->addWidget(makeButton(this, "FRR_CopyToClip"), 1, 0);
  buttons->addWidget(makeButton(this, "FRRClearMemo"), 1, 1);
  // The Terminator of the generator pages, under a caption and hint of its own here.
  buttons->addWidget(makeButton(this, "RecordDeleter", "File Terminator", "FMDeleteBtnClick",
                                "Select a File to Delete|Nix da Bahnhoff too"),
                     1, 2);
  layout->addLayout(buttons);
  layout->addWidget(makeLabel(this, "No more Vistas..."));
}

}  // namespace vorlane::ui
