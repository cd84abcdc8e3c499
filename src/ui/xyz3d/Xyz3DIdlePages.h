#pragma once

class QWidget;

namespace vorlane {
struct Xyz3DPage;
}

namespace vorlane::ui {

// The pages of the 3D window to come (Perspective, Textures, Lighting, Tiling, DEM Import):
// their controls for the layout, a red banner and buttons that do nothing but help.
QWidget* makeXyz3DIdlePage(const Xyz3DPage& page, QWidget* parent);

}  // namespace vorlane::ui
