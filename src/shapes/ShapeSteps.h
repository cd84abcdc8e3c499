#pragma once

#include "core/RenderFrame.h"

namespace vorlane {

struct Session;

// The pauses of a long shape drawing: every `interval` pieces the picture is shown and events
// are processed; a release over the picture (StopRequested) ends the drawing. One instance
// may serve a whole list of shapes, so a stop ends them all.
class ShapeSteps {
 public:
  static constexpr long long kPiecesBetweenEvents = 4096;

  explicit ShapeSteps(Session& s, long long interval = kPiecesBetweenEvents);

  // Counts one piece; false once a click asked to stop.
  bool step() {
    if (stopped_) return false;
    if (++pieces_ % interval_ != 0) return true;
    return pause();
  }
  // Processes events now (between two shapes); false once stopped.
  bool pause();
  bool stopped() const { return stopped_; }
  long long pieces() const { return pieces_; }

 private:
  Session& s_;
  ClickStopLoop loop_;
  long long interval_;
  long long pieces_ = 0;
  bool stopped_ = false;
};

}  // namespace vorlane
