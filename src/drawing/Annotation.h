#pragma once

namespace vorlane {

struct Session;

// The annotation dialog's edit: the text the next click on the picture places.
inline constexpr const char* kAnnotationEdit = "AnnotationEdit";
// The vista list of the math graphics window, where a kept annotation adds its block.
inline constexpr const char* kVistaList = "DIYMemo";

// Writes the dialog's text with its top-left corner at (x, y) in the picture canvas's font,
// ends the annotation mode and offers to keep the font in a vista font file; a kept font
// adds an Annotation block to the vista list.
void PlaceAnnotation(Session& s, int x, int y);

}  // namespace vorlane
