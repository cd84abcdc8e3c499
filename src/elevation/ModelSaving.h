#pragma once

namespace vorlane {

struct Session;

// "Save" of the 3D window: the colour option and contour interval are taken from the page,
// then the model's metadata goes to the chosen file by its extension: a model file (".vlm")
// or a fractal record (".RCD"). The heights are not written.
void ESaveClick(Session& s);

}  // namespace vorlane
