#include "ui/dialogs/TPreferenceForm.h"

#include "ui/binding/ControlBinder.h"

namespace vorlane::ui {

TPreferenceForm::TPreferenceForm(Session& session, ControlBinder& binder) : session_(session) {
  setObjectName("PreferenceForm");
  setWindowTitle("Preferences");
  binder.bind(this);
  move(300, 180);
}

}  // namespace vorlane::ui
