#pragma once

namespace vorlane {

struct Session;

// Checks the done-signal menu items by DoneNotification (0 none, 1 alarm, 2 voices) and sets
// DoneSignalOn; any other value changes nothing.
void ApplyDoneNotification(Session& s);
// "&Processing Done Alarm" and "Processing Done &Voices": each toggles its own check and
// removes the other's.
void toggleDoneAlarm(Session& s);
void toggleDoneVoices(Session& s);

}  // namespace vorlane
