#pragma once

namespace vorlane {

struct Session;

// Zoomed views of the finished picture: the picture shows a scaled part of BackupBitmap.
void ZoomMachine(Session& s);
void UnZoom(Session& s);
void ZoomOutOne(Session& s);
void FitToWindow(Session& s);
void ZoomInMouse(Session& s);
// At the end of the zoom drag, DragOrigin and DragPoint being its corners.
void ZoomMouseDo(Session& s);

}  // namespace vorlane
