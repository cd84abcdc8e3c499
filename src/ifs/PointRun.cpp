/*
 * Gives PointRun a fresh view of the session picture, with negative sizes read as zero, and the
 * pause that shows the picture and asks the loop whether to continue.
 */
#include "ifs/PointRun.h"

#include "core/Session.h"

namespace vorlane {

PointRun::PointRun(Session& s, long long interval)
    : s_(s), loop_(s), interval_(std::max(interval, 1LL)) {}

PixelTarget PointRun::picture() const {
  Raster& picture = s_.ImageSurface;
  return {picture.data(), static_cast<std::uint64_t>(std::max(picture.width(), 0)),
          static_cast<std::uint64_t>(std::max(picture.height(), 0)),
          static_cast<std::size_t>(std::max(picture.stride(), 0))};
}

bool PointRun::processEvents() {
  s_.host.pictureChanged();
  return loop_.keepGoing();
}

}  // namespace vorlane
