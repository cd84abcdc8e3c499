#pragma once

namespace vorlane {

class Registry;
struct Session;

// The main window's Draw, Annotate and Select Font commands, the annotation dialog and the
// drawing style palette.
void registerDrawing(Registry& r);

void DrawClick(Session& s);
void AnnotateClick(Session& s);
void SelectFontClick(Session& s);

}  // namespace vorlane
