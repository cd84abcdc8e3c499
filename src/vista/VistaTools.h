#pragma once

namespace vorlane {

struct Session;

// The DI&Y page's tools that prepare an object before Add.
void DIYLandClick(Session& s);          // the next mouse actions place the palette's item
void DIYBitmapLoaderClick(Session& s);  // the bitmap of bitmap objects and the brush
void DIYMagicLoaderClick(Session& s);   // the parameter file of file objects
void DIYFontClick(Session& s);          // the annotation font; the next click places text
void DIYPaintBrushClick(Session& s);    // toggles the main window's Draw mode
void DIYLightClick(Session& s);
void DIYRotateClick(Session& s);
void PolygonBtnClick(Session& s);

}  // namespace vorlane
