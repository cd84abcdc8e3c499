#pragma once

#include <filesystem>

namespace vorlane {

struct Session;

// Loads the elevation model of the ".BIN" `grid`: its metadata from the model file beside it
// (".vlm"), else from the fractal record beside it (".RCD", model type 99), else the message
// "Mountain MetaData file not found"; then the heights from the grid file, column by column
// with progress. The 3D window's page shows the model's file, levels and options. True when
// a model was loaded; when anything fails the model held before, the page and the parameter
// block stay as they were.
bool LoadElevationModel(Session& s, const std::filesystem::path& grid);

// "Load": an open dialog for a ".BIN", then LoadElevationModel.
void ELoadClick(Session& s);

}  // namespace vorlane
