/*
 * The interval is held at 1 or more so step's modulo is defined; a pause shows the picture, then
 * asks the click loop whether to go on.
 */
#include "shapes/ShapeSteps.h"

#include <algorithm>

#include "core/Session.h"

namespace vorlane {

ShapeSteps::ShapeSteps(Session& s, long long interval)
    : s_(s), loop_(s), interval_(std::max(interval, 1LL)) {}

bool ShapeSteps::pause() {
  if (stopped_) return false;
  s_.host.pictureChanged();
  stopped_ = !loop_.keepGoing();
  return !stopped_;
}

}  // namespace vorlane
