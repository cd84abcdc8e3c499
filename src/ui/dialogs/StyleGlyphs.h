#pragma once

#include <QIcon>

namespace vorlane::ui {

// Glyphs of the drawing style palette's buttons, by their place in each bar.
QIcon toolGlyph(int index);        // line, rectangle, ellipse, round rectangle, paint brush
QIcon penStyleGlyph(int index);    // solid, dash, dot, dash-dot, dash-dot-dot, clear
QIcon brushStyleGlyph(int index);  // the eight brush styles, then the bitmap brush
QIcon penBarGlyph();
QIcon brushBarGlyph();

}  // namespace vorlane::ui
