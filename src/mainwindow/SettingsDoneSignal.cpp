/*
 * Keeps the two done-signal menu checks, DoneNotification and DoneSignalOn in step. At most one of
 * the checks is set, and after each change DoneSignalOn is 1 exactly when DoneNotification is 1 or
 * 2.
 */
#include "mainwindow/SettingsDoneSignal.h"

#include "core/MainMenuNames.h"
#include "core/Session.h"

namespace vorlane {

namespace {

void setDoneChecks(Session& s, bool alarm, bool voices) {
  s.controls.setChecked(menu::ProcessingDoneAlarm, alarm);
  s.controls.setChecked(menu::ProcessingDoneVoices, voices);
}

}  // namespace

void ApplyDoneNotification(Session& s) {
  ProgramState& st = s.state;
  switch (st.DoneNotification) {
    case 0:
      setDoneChecks(s, false, false);
      break;
    case 1:
      setDoneChecks(s, true, false);
      break;
    case 2:
      setDoneChecks(s, false, true);
      break;
    // An unknown value leaves both checks and DoneSignalOn as they were.
    default:
      return;
  }
  st.DoneSignalOn = st.DoneNotification != 0 ? 1 : 0;
}

void toggleDoneAlarm(Session& s) {
  const bool alarm = !s.controls.checked(menu::ProcessingDoneAlarm);
  // Turning the alarm on clears voices, and turning it off clears both, so DoneNotification ends
  // at 1 or 0.
  setDoneChecks(s, alarm, false);
  s.state.DoneSignalOn = alarm ? 1 : 0;
  s.state.DoneNotification = alarm ? 1 : 0;
}

void toggleDoneVoices(Session& s) {
  const bool voices = !s.controls.checked(menu::ProcessingDoneVoices);
  // The same as the alarm, but voices set DoneNotification to 2.
  setDoneChecks(s, false, voices);
  s.state.DoneSignalOn = voices ? 1 : 0;
  s.state.DoneNotification = voices ? 2 : 0;
}

}  // namespace vorlane
