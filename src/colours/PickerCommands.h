#pragma once

namespace vorlane {

class Registry;
struct Session;

// Control names of the "16 &Picks" and "256 &Color Picker" pages of the Fractals window.
namespace picker {
inline constexpr const char* Color16FileEdit = "Color16FileEdit";
inline constexpr const char* SubversionColorRG = "SubversionColorRG";
inline constexpr const char* Color256FileEdit = "Color256FileEdit";
}  // namespace picker

// The open dialog the Fractals window uses for any file.
inline constexpr const char* kGeneralOpenFilter =
    "All|*.*|BMP (*.BMP)|*.BMP|Record (*.RCD)|*.RCD|Temp (*.TMP)|*.TMP|Text (*.TXT)|*.TXT|"
    "RTF (*.RTF)|*.RTF";

// A row of the 16-colour list was selected: colour dialog for entry `row` (0..15) of Colors16,
// then the entry's components in the mouse panel. Rows outside 0..15 do nothing.
void pick16Colour(Session& s, int row);
// A cell of the 16 x 16 grid was selected: colour dialog for PickedColors256[cell]
// (cell = column + 16 * row), then the entry's components in the mouse panel.
void pick256Colour(Session& s, int cell);

// The two picker pages' controls and button handlers.
void registerPickerCommands(Registry& registry);

}  // namespace vorlane
