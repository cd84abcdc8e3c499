#pragma once

#include "core/Colour.h"
#include "vista/VistaBlocks.h"

namespace vorlane {

struct Session;

// Draws the shape of `style` from PolygonPoints[0] to [1] through DrawToolShape (pen mode
// copy), with pen and brush in `colour` and the style's brush.
void drawWithTool(Session& s, const ToolStyle& style, Colour colour);

// The three kinds the runner and the gear both draw in full; the points and colours are
// already in the program-wide state.
void drawTextureBox(Session& s, const VistaBlock& block);
// Takes the block's 256-colour set, which stays until the caller restores it.
void drawGradientBox(Session& s, const VistaBlock& block);
// Reads the block's font file into AnnotationFont and writes the text at PolygonPoints[0] in
// the canvas's current font. False, after the program's error report, when the font file
// cannot be read.
bool drawAnnotation(Session& s, const VistaBlock& block);

}  // namespace vorlane
