#include "ui/HintRouter.h"

#include <QStatusTipEvent>

#include "ui/main/TMainForm.h"

namespace vorlane::ui {

HintRouter::HintRouter(TMainForm& main) : QObject(&main), main_(main) {}

bool HintRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (!tip.isEmpty()) main_.setHintPanel(tip);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vorlane::ui
