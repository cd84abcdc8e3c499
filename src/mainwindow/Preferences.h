#pragma once

namespace vorlane {

class Registry;
struct Session;

// Control names of the preferences dialog (window "TPreferenceForm").
namespace pref {
inline constexpr const char* FontEdit = "PrefFontEdit";
inline constexpr const char* Load16Edit = "Load16Edit";
inline constexpr const char* Load256Edit = "Load256Edit";
inline constexpr const char* Load256TooEdit = "Load256TooEdit";
inline constexpr const char* DoneNotificationRG = "DoneNotificationRG";
inline constexpr const char* FractalExpanderCheck = "FractalExpanderCheck";
inline constexpr const char* LoadedProgramEdit = "LoadedProgramEdit";
inline constexpr const char* AutoSaveCheck = "AutoSaveCheck";
}  // namespace pref

inline constexpr int kPreferencesHelp = 500;

// Shows the preferences in the dialog's controls: font name, palette file names, done signal,
// program and AutoSave. (The Mine and Bomb swatches show MineColor and BombColor.)
void fillPreferenceControls(Session& s);

// The preferences dialog's page and buttons, P&references... and the done-signal menu items.
void registerPreferences(Registry& registry);

}  // namespace vorlane
