/*
 * Keeps the plotter's cached pixel pointer and sizes in step with the session's picture, reading
 * them at construction and again after every processing of events.
 */
#include "ifs/PointPlotter.h"

#include <algorithm>

#include "core/Session.h"

namespace vorlane {

PointPlotter::PointPlotter(Session& s, int interval)
    : s_(s), loop_(s), interval_(std::max(interval, 1)), untilEvents_(interval_) {
  lookUpPicture();
}

bool PointPlotter::processEvents() {
  untilEvents_ = interval_;
  s_.host.pictureChanged();
  const bool goOn = loop_.keepGoing();
  lookUpPicture();
  return goOn;
}

void PointPlotter::lookUpPicture() {
  Raster& picture = s_.ImageSurface;
  pixels_ = picture.data();
  width_ = static_cast<unsigned>(std::max(picture.width(), 0));
  height_ = static_cast<unsigned>(std::max(picture.height(), 0));
  stride_ = static_cast<std::size_t>(picture.stride());
}

}  // namespace vorlane
