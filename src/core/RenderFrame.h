#pragma once

#include <string>
#include <string_view>

#include "core/Colour.h"

namespace vorlane {

struct Session;

// Called by every generator before it draws: leaves a zoomed view, clears the picture to the
// background colour, sets pen and font colour to its complement, brings the main window up.
void BeginRender(Session& s);
// Called after drawing: done signal, BackupBitmap refresh, zoom re-applied.
void FinishRender(Session& s);

// 255 minus each of red, green and blue.
Colour InverseColor(Colour c);
// The inverse pen: pen colour and font colour both become the inverse of the background
// colour.
void inversePen(Session& s);

// Stop protocol for loops that run until the picture is clicked:
//   ClickStopLoop loop(s); do { step(); } while (loop.keepGoing());
class ClickStopLoop {
 public:
  explicit ClickStopLoop(Session& s);  // StopRequested := 0, JobActive := 1
  // Lets events be processed; false once a release over the picture asked to stop.
  bool keepGoing();

 private:
  Session& s_;
};

// The same protocol with an empty step: returns after the next click on the picture. The
// hint panel tells what the click does while the wait lasts.
void WaitForPictureClick(Session& s);
inline constexpr const char* kClickForNextView = "Click the picture for the next view";

// The progress bar's position at step `row` of `rows`: round(row / (rows - 1) * 100).
int progressPercent(int row, int rows);

}  // namespace vorlane
