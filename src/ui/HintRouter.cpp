#include "ui/HintRouter.h"

#include <QStatusTipEvent>

#include "ui/main/TMainForm.h"

namespace vorlane::ui {

HintRouter::HintRouter(TMainForm& main) : QObject(&main), main_(main) {}

bool HintRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // An empty tip comes when the mouse leaves a control: its hint is cleared.
    main_.setHintPanel(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vorlane::ui
